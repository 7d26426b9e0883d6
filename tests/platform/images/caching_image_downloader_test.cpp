/*
 * Loads pictures from a local server and checks which are fetched, which are kept on disk and
 * which are refused. The engine is restarted after a load, so a picture that comes back without a
 * new request can only have come from the disk. The server's count of requests tells the two
 * apart, and the files in the images folder show what was kept. Other tests place copies there
 * beforehand, to see which of them are used.
 */
#include "platform/images/caching_image_downloader.h"

#include <chrono>
#include <filesystem>

#include "engine/core/camera.h"
#include "engine/core/digest.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/resources/data_folder.h"
#include "platform/provider.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace merivalo {
namespace {

class ImageDownloaderTest : public EngineTest {
 protected:
  // In a new run each time, so that only the disk can remember.
  bool Loads(const std::string& url, HttpLimits limits = CachingImageDownloader::kDefaultLimits) {
    // Empty until the answer comes, which tells a failed load from one that never answers. The
    // callback writes to this local, so the wait has to end before the function does.
    std::optional<bool> loaded;
    Provide<ImageDownloader, CachingImageDownloader>(limits).Load(
        url, Callback<Sprite>::Unowned([&](Sprite image) { loaded = static_cast<bool>(image); }));
    EXPECT_TRUE(StepUntil([&] { return loaded.has_value(); })) << url;
    Restart();
    return loaded.value_or(false);
  }

  std::vector<std::filesystem::path> CacheFiles() const {
    std::error_code no_folder;
    // If the folder is missing, the error code keeps the iterator from throwing and makes it equal
    // to the end, so the list is empty.
    return {std::filesystem::directory_iterator(data.Path() + "/images", no_folder), {}};
  }
};

TEST_F(ImageDownloaderTest, APictureIsFetchedOnceAndAgainOnlyIfItsCopyIsDamaged) {
  // The query climbs two folders, so an address used as a file name would lead out of the images
  // folder.
  const LoopbackServer server({{"/logo.png?../../x", {OnePixelPng()}}});
  const std::string url = server.Url("/logo.png?../../x");
  EXPECT_TRUE(Loads(url));
  EXPECT_TRUE(Loads(url));
  EXPECT_EQ(server.Requests(), 1);

  ASSERT_EQ(CacheFiles().size(), 1u);
  const std::filesystem::path copy = CacheFiles()[0];
  EXPECT_EQ(copy.filename().string().find("logo"), std::string::npos);
  // Cutting the end off spoils the picture but leaves the file in place, so the copy has to be
  // found faulty when it is read.
  std::filesystem::resize_file(copy, file_size(copy) - 50);
  EXPECT_TRUE(Loads(url));
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(ImageDownloaderTest, WhateverIsNotAWebPictureWithinTheLimitsFailsAndIsNotKept) {
  data.Write("local.png", OnePixelPng());
  const std::string local = "file://" + data.Path() + "/local.png";
  // The large one begins as a good picture and fails only by passing 1000 bytes. The slow one
  // never answers and runs into the 300 ms. The next leads to a real picture on the disk, which
  // must not be taken, and the circle leads back to itself.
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

// Such a picture stood the main thread still for almost a second at every start, and its pixels
// took 64 MB.
TEST_F(ImageDownloaderTest, AHugePictureIsDecodedAsideAndKeptAtTheSizeShown) {
  constexpr int kSide = 4096;
  const Screenshot huge{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 200)};
  ASSERT_TRUE(huge.SavePng(data.Path() + "/huge.png"));
  const LoopbackServer server({{"/huge.png", {DataFolder(data.Path()).Read("huge.png").value()}}});
  const Vec2 room{200, 50};

  // The first pass downloads the picture and leaves the copy that the second one reads, so the
  // server sees one request in all.
  for (const bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "cached" : "downloaded");
    Sprite loaded;
    bool done = false;
    Provide<ImageDownloader, CachingImageDownloader>(CachingImageDownloader::kDefaultLimits, room)
        .Load(server.Url("/huge.png"), Callback<Sprite>::Unowned([&](Sprite image) {
                loaded = image;
                done = true;
              }));
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    EXPECT_TRUE(StepUntil([&] {
      const auto start = Clock::now();
      // Only this call is timed. Decoding on the main thread would show up as one long frame.
      engine->Frame(0);
      longest = std::max(longest, Clock::now() - start);
      return done;
    }));
    ASSERT_TRUE(loaded);
    // Far below what decoding takes, and far above a frame's work here.
    EXPECT_LT(longest, std::chrono::milliseconds(150));
    // The longer side of the room decides: a square picture is kept 200 dp wide and high, so it
    // fills the room of 200 by 50 instead of fitting inside it.
    const int side = static_cast<int>(std::ceil(room.x * Camera::PixelsPerDp()));
    EXPECT_EQ(loaded.NaturalSize(), Vec2(side, side));
    Restart();
  }
  EXPECT_EQ(server.Requests(), 1);
}

// The copy named its address in the clear, user name, password and token included.
TEST_F(ImageDownloaderTest, NoAddressIsKeptButAsItsDigestAndOldCopiesThatNamedOneAreForgotten) {
  const LoopbackServer server({{"/logo.png?token=abc123&v=1", {OnePixelPng()}}});
  std::string url = server.Url("/logo.png?token=abc123&v=1");
  // Puts a user name and password right after the three characters of "://".
  url.insert(url.find("://") + 3, "player:hunter2@");
  std::filesystem::create_directories(data.Path() + "/images");
  const std::string old_copy = data.Path() + "/images/7.cache";
  // This copy holds the length of the address, the address and then a picture that would load. The
  // single request counted below shows that it was not used.
  data.Write("images/7.cache", fmt::format("{} {}\n", url.size(), url) + OnePixelPng());

  EXPECT_TRUE(Loads(url));
  EXPECT_TRUE(Loads(url));
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_FALSE(std::filesystem::exists(old_copy));
  ASSERT_EQ(CacheFiles().size(), 1u);
  const std::string kept = DataFolder(data.Path())
                               .Read(CacheFiles()[0].lexically_relative(data.Path()).string())
                               .value();
  // The digest still lets a copy be matched to its address, which cannot be read back from it.
  EXPECT_TRUE(kept.starts_with(HexDigest(url) + "\n"));
  for (const char* secret : {"player", "hunter2", "abc123", "logo"}) {
    EXPECT_EQ(kept.find(secret), std::string::npos) << secret;
  }
}

// A copy of 2 GB was read whole, and took the app to 12 GB.
TEST_F(ImageDownloaderTest, ACopyLargerThanADownloadMayBeIsLeftUnreadAndFetchedAgain) {
  const LoopbackServer server({{"/logo.png", {OnePixelPng()}}});
  const std::string url = server.Url("/logo.png");
  std::filesystem::create_directories(data.Path() + "/images");
  // A copy with the right digest goes under each of the 32 names, so whichever one is looked up is
  // too large.
  for (int slot = 0; slot < 32; ++slot) {
    const std::string name = fmt::format("images/{}.picture", slot);
    data.Write(name, HexDigest(url) + "\n" + OnePixelPng());
    // 2 << 30 bytes are 2 GB, the 2097152 KB named in the log.
    std::filesystem::resize_file(data.Path() + "/" + name, std::uintmax_t{2} << 30);
  }
  EXPECT_TRUE(Loads(url));
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(log.Count("it holds 2097152 KB, and no more than 2048 KB is taken"), 1);
  // The fetched picture has taken the place of the large copy, so no further request is made.
  EXPECT_TRUE(Loads(url));
  EXPECT_EQ(server.Requests(), 1);
}

}  // namespace
}  // namespace merivalo
