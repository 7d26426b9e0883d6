#include "platform/images/caching_image_downloader.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace merivalo {
namespace {

constexpr std::size_t kCacheSlots = 32;

std::string SlotOf(const std::string& url) {
  return fmt::format("images/{}.cache", std::hash<std::string>{}(url) % kCacheSlots);
}

// Addresses share slots, so a file starts with the address whose picture follows.
std::string HeaderOf(const std::string& url) { return fmt::format("{} {}\n", url.size(), url); }

std::optional<std::string> ReadCached(const DataFolder& folder, const std::string& url) {
  const std::string header = HeaderOf(url);
  const std::optional<std::string> file = folder.Read(SlotOf(url));
  if (!file || !file->starts_with(header)) return std::nullopt;
  return file->substr(header.size());
}

std::shared_ptr<const Picture> DecodeOrSay(const std::string& url,
                                           const std::optional<std::string>& bytes,
                                           PixelSize room) {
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
      main_thread_(Engine::Current().MainThread()) {}

void CachingImageDownloader::Load(const std::string& url, Callback<Sprite> on_done) {
  if (const auto known = decoded_.find(url); known != decoded_.end()) {
    main_thread_.Post([on_done, sprite = known->second] { on_done(sprite); });
    return;
  }
  const Vec2 pixels = room_ * Camera::PixelsPerDp();
  const PixelSize room{static_cast<int>(std::ceil(pixels.x)),
                       static_cast<int>(std::ceil(pixels.y))};
  jobs_.Run([=, this](std::stop_token) {
    const std::optional<std::string> cached = ReadCached(folder_, url);
    Decoded picture = cached ? Picture::FromPngOrJpeg(*cached, room) : nullptr;
    main_thread_.Post([=, this] {
      if (picture) {
        on_done(Name(url, picture));
      } else {
        Download(url, room, on_done);
      }
    });
  });
}

void CachingImageDownloader::Download(const std::string& url, PixelSize room,
                                      const Callback<Sprite>& on_done) {
  jobs_.Run([=, this](std::stop_token stop) {
    const std::optional<std::string> body = HttpGet(url, limits_, stop);
    Decoded picture = DecodeOrSay(url, body, room);
    if (picture) folder_.Write(SlotOf(url), HeaderOf(url) + *body);
    main_thread_.Post([=, this] { on_done(Name(url, picture)); });
  });
}

Sprite CachingImageDownloader::Name(const std::string& url, const Decoded& picture) {
  const Sprite sprite = Sprite::FromPicture("download:" + url, picture);
  if (sprite) decoded_[url] = sprite;
  return sprite;
}

}  // namespace merivalo
