#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/picture.h"
#include "engine/resources/data_folder.h"
#include "platform/http/background_jobs.h"
#include "platform/http/http_get.h"
#include "platform/images/image_downloader.h"

namespace merivalo {

// Downloads and decodes off the main thread, and keeps what proved to be a picture in the data
// folder. The cache is a fixed set of numbered files, so it cannot grow and no address can name a
// file, and none of them holds more than a download may bring. An address is kept only as its
// digest. A picture is kept no larger than what covers `room`, in dp, on this screen: see
// Picture::FromPngOrJpeg.
class CachingImageDownloader : public ImageDownloader {
 public:
  static constexpr HttpLimits kDefaultLimits{.time = std::chrono::seconds(15), .bytes = 2 << 20};

  explicit CachingImageDownloader(HttpLimits limits = kDefaultLimits, Vec2 room = {});

  void Load(const std::string& url, Callback<Sprite> on_done) override;

 private:
  using Decoded = std::shared_ptr<const Picture>;

  // On a worker thread. Null when there is no usable copy.
  Decoded ReadCached(const std::string& url, PixelSize room) const;
  void Download(const std::string& url, PixelSize room, const Callback<Sprite>& on_done);
  // What a job that failed does in place of its own answer: `on_done` gets no picture.
  std::function<void()> Failed(const Callback<Sprite>& on_done) const;
  // On the main thread.
  Sprite Name(const std::string& url, const Decoded& picture);

  const HttpLimits limits_;
  const Vec2 room_;
  const DataFolder folder_;
  const Mailbox main_thread_;
  std::map<std::string, Sprite> decoded_;
  BackgroundJobs jobs_;
};

}  // namespace merivalo
