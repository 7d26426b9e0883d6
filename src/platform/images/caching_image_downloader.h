#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/resources/data_folder.h"
#include "platform/http/background_jobs.h"
#include "platform/http/http_get.h"
#include "platform/images/image_downloader.h"

namespace merivalo {

// Downloads off the main thread, and keeps what proved to be a picture in the data folder. The
// cache is a fixed set of numbered files, so it cannot grow and no address can name a file.
class CachingImageDownloader : public ImageDownloader {
 public:
  static constexpr HttpLimits kDefaultLimits{.time = std::chrono::seconds(15), .bytes = 2 << 20};

  explicit CachingImageDownloader(HttpLimits limits = kDefaultLimits);

  void Load(const std::string& url, Callback<Sprite> on_done) override;

 private:
  void Download(const std::string& url, const Callback<Sprite>& on_done);
  Sprite Decode(const std::string& url, const std::optional<std::string>& bytes);

  const HttpLimits limits_;
  const DataFolder folder_;
  const Mailbox main_thread_;
  std::map<std::string, Sprite> decoded_;
  BackgroundJobs jobs_;
};

}  // namespace merivalo
