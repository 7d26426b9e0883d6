#include "platform/images/caching_image_downloader.h"

#include <filesystem>

#include "platform/provider.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace merivalo {
namespace {

class ImageDownloaderTest : public EngineTest {
 protected:
  // In a new run each time, so that only the disk can remember.
  bool Loads(const std::string& url, HttpLimits limits = CachingImageDownloader::kDefaultLimits) {
    std::optional<bool> loaded;
    Provide<ImageDownloader, CachingImageDownloader>(limits).Load(
        url, Callback<Sprite>::Unowned([&](Sprite image) { loaded = static_cast<bool>(image); }));
    EXPECT_TRUE(StepUntil([&] { return loaded.has_value(); })) << url;
    Restart();
    return loaded.value_or(false);
  }

  std::vector<std::filesystem::path> CacheFiles() const {
    std::error_code no_folder;
    return {std::filesystem::directory_iterator(data.Path() + "/images", no_folder), {}};
  }
};

TEST_F(ImageDownloaderTest, APictureIsFetchedOnceAndAgainOnlyIfItsCopyIsDamaged) {
  const LoopbackServer server({{"/logo.png?../../x", {OnePixelPng()}}});
  const std::string url = server.Url("/logo.png?../../x");
  EXPECT_TRUE(Loads(url));
  EXPECT_TRUE(Loads(url));
  EXPECT_EQ(server.Requests(), 1);

  ASSERT_EQ(CacheFiles().size(), 1u);
  const std::filesystem::path copy = CacheFiles()[0];
  EXPECT_EQ(copy.filename().string().find("logo"), std::string::npos);
  std::filesystem::resize_file(copy, file_size(copy) - 50);
  EXPECT_TRUE(Loads(url));
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(ImageDownloaderTest, WhateverIsNotAWebPictureWithinTheLimitsFailsAndIsNotKept) {
  data.Write("local.png", OnePixelPng());
  const std::string local = "file://" + data.Path() + "/local.png";
  const LoopbackServer server({{"/page", {"<html></html>"}},
                               {"/large", {OnePixelPng() + std::string(2000, ' ')}},
                               {"/slow", {.silent = true}},
                               {"/to-file", {.location = local}},
                               {"/circle", {.location = "/circle"}}});
  const HttpLimits limits{.time = std::chrono::milliseconds(300), .bytes = 1000};

  for (const char* path : {"/page", "/large", "/slow", "/to-file", "/circle", "/missing"}) {
    EXPECT_FALSE(Loads(server.Url(path), limits)) << path;
  }
  EXPECT_FALSE(Loads(local, limits));
  EXPECT_FALSE(Loads("", limits));
  EXPECT_TRUE(CacheFiles().empty());
}

}  // namespace
}  // namespace merivalo
