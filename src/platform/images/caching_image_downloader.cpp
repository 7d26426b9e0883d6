/*
 * Looks for an address's picture among the sprites already made, then in a file, then over HTTP.
 * Load belongs on the main thread, since it reads decoded_ without a lock and Name changes it
 * there. Reading, downloading and decoding run as background jobs, which post their results back.
 */
#include "platform/images/caching_image_downloader.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/core/camera.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace merivalo {
namespace {

// Bounds the number of files. Two addresses that share a slot replace each other's picture.
constexpr std::size_t kCacheSlots = 32;

// Where the picture of an address is kept, and the line that it begins with. Addresses share
// slots, so a file names the address whose picture follows, but only by its digest: an address
// may carry a user name, a password or a token.
struct Slot {
  std::string file;
  std::string header;
};

Slot SlotOf(const std::string& url) {
  std::string digest = HexDigest(url);
  std::uint32_t number = 0;
  // Reads the first 8 hexadecimal digits as a number: 0000002a is 42, and 42 % 32 gives
  // images/10.picture.
  std::from_chars(digest.data(), digest.data() + 8, number, 16);
  return {fmt::format("images/{}.picture", number % kCacheSlots), std::move(digest) + '\n'};
}

// Files of an earlier form of the cache, which began with the address itself.
void ForgetOldCopies(const DataFolder& folder) {
  for (std::size_t slot = 0; slot < kCacheSlots; ++slot) {
    std::error_code absent;
    // With an error code, a missing file does not throw.
    std::filesystem::remove(fmt::format("{}/images/{}.cache", folder.Path(), slot), absent);
  }
}

std::shared_ptr<const Picture> DecodeOrSay(const std::string& url,
                                           const std::optional<std::string>& bytes,
                                           PixelSize room) {
  // HttpGet has already logged why there are no bytes.
  if (!bytes) return nullptr;
  std::shared_ptr<const Picture> picture = Picture::FromPngOrJpeg(*bytes, room);
  if (!picture) LogWarning("{} is not a picture", AddressForLog(url));
  return picture;
}

}  // namespace

CachingImageDownloader::CachingImageDownloader(HttpLimits limits, Vec2 room)
    : limits_(limits),
      room_(room),
      folder_(DataFolder::Current()),
      main_thread_(Engine::Current().MainThread()) {
  jobs_.Run([folder = folder_](std::stop_token) { ForgetOldCopies(folder); }, [] {});
}

void CachingImageDownloader::Load(const std::string& url, Callback<Sprite> on_done) {
  if (const auto known = decoded_.find(url); known != decoded_.end()) {
    // Posted even though the sprite is at hand, so on_done does not run inside Load.
    main_thread_.Post([on_done, sprite = known->second] { on_done(sprite); });
    return;
  }
  const Vec2 pixels = room_ * Camera::PixelsPerDp();
  // Rounded up to whole pixels: 50 dp at 2.625 pixels each is 131.25, so 132.
  const PixelSize room{static_cast<int>(std::ceil(pixels.x)),
                       static_cast<int>(std::ceil(pixels.y))};
  jobs_.Run(
      [=, this](std::stop_token) {
        const Decoded picture = ReadCached(url, room);
        main_thread_.Post([=, this] {
          if (picture) {
            on_done(Name(url, picture));
          } else {
            Download(url, room, on_done);
          }
        });
      },
      Failed(on_done));
}

CachingImageDownloader::Decoded CachingImageDownloader::ReadCached(const std::string& url,
                                                                   PixelSize room) const {
  const Slot slot = SlotOf(url);
  const std::optional<std::string> file =
      folder_.Read(slot.file, slot.header.size() + limits_.bytes);
  // Another address's picture in the slot counts as absent, as does one that cannot be decoded,
  // and Load then downloads.
  if (!file || !file->starts_with(slot.header)) return nullptr;
  return Picture::FromPngOrJpeg(std::string_view(*file).substr(slot.header.size()), room);
}

void CachingImageDownloader::Download(const std::string& url, PixelSize room,
                                      const Callback<Sprite>& on_done) {
  jobs_.Run(
      [=, this](std::stop_token stop) {
        const std::optional<std::string> body = HttpGet(url, limits_, stop);
        const Decoded picture = DecodeOrSay(url, body, room);
        // Only what decodes is stored, so an error page does not displace a good copy. The file
        // keeps the original bytes, which can be decoded again for a different room.
        if (picture) {
          const Slot slot = SlotOf(url);
          folder_.Write(slot.file, slot.header + *body);
        }
        main_thread_.Post([=, this] { on_done(Name(url, picture)); });
      },
      Failed(on_done));
}

std::function<void()> CachingImageDownloader::Failed(const Callback<Sprite>& on_done) const {
  // May run on the job's thread or the caller's, so it posts the empty sprite to the main thread.
  return [on_done, main_thread = main_thread_] { main_thread.Post([on_done] { on_done({}); }); };
}

Sprite CachingImageDownloader::Name(const std::string& url, const Decoded& picture) {
  const Sprite sprite = Sprite::FromPicture("download:" + url, picture);
  // A failure is not remembered, so the next Load of the address tries again.
  if (sprite) decoded_[url] = sprite;
  return sprite;
}

}  // namespace merivalo
