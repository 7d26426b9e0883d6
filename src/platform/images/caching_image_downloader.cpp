#include "platform/images/caching_image_downloader.h"

#include "engine/core/log.h"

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

}  // namespace

CachingImageDownloader::CachingImageDownloader(HttpLimits limits)
    : limits_(limits),
      folder_(DataFolder::Current()),
      main_thread_(Engine::Current().MainThread()) {}

void CachingImageDownloader::Load(const std::string& url, Callback<Sprite> on_done) {
  if (const auto known = decoded_.find(url); known != decoded_.end()) {
    main_thread_.Post([on_done, sprite = known->second] { on_done(sprite); });
    return;
  }
  jobs_.Run([=, this](std::stop_token) {
    main_thread_.Post([=, this, cached = ReadCached(folder_, url)] {
      if (const Sprite sprite = Decode(url, cached)) {
        on_done(sprite);
      } else {
        Download(url, on_done);
      }
    });
  });
}

void CachingImageDownloader::Download(const std::string& url, const Callback<Sprite>& on_done) {
  jobs_.Run([=, this](std::stop_token stop) {
    main_thread_.Post([=, this, body = HttpGet(url, limits_, stop)] {
      const Sprite sprite = Decode(url, body);
      if (sprite) {
        jobs_.Run(
            [=, this](std::stop_token) { folder_.Write(SlotOf(url), HeaderOf(url) + *body); });
      }
      on_done(sprite);
    });
  });
}

Sprite CachingImageDownloader::Decode(const std::string& url,
                                      const std::optional<std::string>& bytes) {
  if (!bytes) return {};
  const Sprite sprite = Sprite::FromBytes("download:" + url, *bytes);
  if (sprite) {
    decoded_[url] = sprite;
  } else {
    LogWarning("{} is not a picture", url);
  }
  return sprite;
}

}  // namespace merivalo
