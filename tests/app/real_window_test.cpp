#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/camera.h"
#include "engine/prefs/plain_store.h"
#include "engine/resources/folder_lock.h"
#include "shell/root/catalogue.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

class RealWindowTest : public AppTest {
 protected:
  struct Tile {
    // In pixels from the top left.
    Vec2 at;
    std::string scene;
  };

  // Where a game that is free to play has its tile in a fresh menu of `size`: the first, or the
  // one of `scene`.
  std::optional<Tile> FindTile(Vec2 size, std::string_view scene = {}) {
    options.engine.screen_size = size;
    if (!Launch().ReachMenu()) return std::nullopt;
    for (const SO_Game* game : Engine::Get<Catalogue>().Games()) {
      const std::string_view name = SceneNameOf(game->Game);
      if (game->CrownsCost > 0 || (!scene.empty() && name != scene)) continue;
      for (const Object* object : FindAll(game->GameName)) {
        if (!session->CanTap(*object)) continue;
        const Vec2 point = Camera::WorldToScreen(*session->PointOn(*object));
        return Tile{{point.x, size.y - point.y}, std::string(name)};
      }
    }
    return std::nullopt;
  }
};

// The red, green and blue of each pixel at the top left of a screen that the display wrote in XWD
// format, `size` of it.
std::vector<std::uint8_t> ReadScreen(const std::string& path, Vec2 size) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  const auto field = [&](int index) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
      value = value << 8 | static_cast<std::uint8_t>(bytes[4 * index + i]);
    return value;
  };
  constexpr int kHeaderSize = 0, kBitsPerPixel = 11, kBytesPerLine = 12, kColours = 19;
  std::vector<std::uint8_t> pixels;
  if (bytes.size() < 100 || field(kBitsPerPixel) != 32) return pixels;
  const size_t start = field(kHeaderSize) + 12 * field(kColours), line = field(kBytesPerLine);
  for (int y = 0; y < static_cast<int>(size.y); ++y) {
    for (int x = 0; x < static_cast<int>(size.x); ++x) {
      const size_t at = start + y * line + 4 * x;
      if (at + 4 > bytes.size()) return {};
      pixels.insert(pixels.end(), bytes.begin() + at, bytes.begin() + at + 3);
    }
  }
  return pixels;
}

double ShareOfPixelsApart(const std::vector<std::uint8_t>& one,
                          const std::vector<std::uint8_t>& other) {
  constexpr int kLeastDifference = 8;
  if (one.size() != other.size() || one.empty()) return 1;
  size_t apart = 0;
  for (size_t i = 0; i < one.size(); i += 3) {
    for (size_t channel = i; channel < i + 3; ++channel) {
      if (std::abs(one[channel] - other[channel]) > kLeastDifference) {
        ++apart;
        break;
      }
    }
  }
  return static_cast<double>(apart) / static_cast<double>(one.size() / 3);
}

// A run without a display finds a tile, and the real program is then clicked in that place.
TEST_F(RealWindowTest, AClickInTheMenuOpensAGame) {
  constexpr Vec2 kSize{400, 800};
  options.engine.screen_size = kSize;
  ASSERT_TRUE(Launch().ReachMenu());
  std::optional<Vec2> tile;
  std::string_view scene;
  for (const SO_Game* game : Engine::Get<Catalogue>().Games()) {
    for (const Object* object : FindAll(game->GameName)) {
      if (tile || game->CrownsCost > 0 || !session->CanTap(*object)) continue;
      tile = Camera::WorldToScreen(*session->PointOn(*object));
      scene = SceneNameOf(game->Game);
    }
  }
  ASSERT_TRUE(tile);

  const TempFolder fresh;
  const std::string command =
      fmt::format("xvfb-run -a -s '-screen 0 1280x1024x24' '{}' '{}' '{}' {} {} {:.0f} {:.0f} '{}'",
                  CLICK_SCRIPT, MERIVALO_PROGRAM, fresh.Path(), kSize.x, kSize.y, tile->x,
                  kSize.y - tile->y, scene);
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// A resized window is drawn anew, all of it, at its new size: nothing of the old frame stays.
TEST_F(RealWindowTest, AResizedWindowShowsWhatAFreshOneOfThatSizeShows) {
  constexpr Vec2 kStart{720, 1280};
  // A phone, a tablet and a landscape window.
  constexpr Vec2 kSizes[] = {{540, 1080}, {1200, 1600}, {1600, 900}};
  // The tutorial's pictures move a little.
  constexpr double kMostApart = 0.01;
  const std::optional<Tile> first = FindTile(kStart);
  ASSERT_TRUE(first);
  for (const Vec2 size : kSizes) {
    const std::optional<Tile> tile = FindTile(size, first->scene);
    ASSERT_TRUE(tile) << size.x << "x" << size.y;
    const TempFolder resized_data, fresh_data, screens;
    const auto run = [&](const TempFolder& data, Vec2 from, Vec2 at, const std::string& out) {
      return fmt::format("'{}' '{}' '{}' {:.0f}x{:.0f} {:.0f} {:.0f} '{}' {:.0f}x{:.0f} '{}/{}'",
                         RESIZE_SCRIPT, MERIVALO_PROGRAM, data.Path(), from.x, from.y, at.x, at.y,
                         first->scene, size.x, size.y, screens.Path(), out);
    };
    // Both at once, on displays of their own.
    const std::string command = run(resized_data, kStart, first->at, "resized") + " & " +
                                run(fresh_data, size, tile->at, "fresh") +
                                "; made=$?; wait $! && exit $made";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const double apart = ShareOfPixelsApart(ReadScreen(screens.Path() + "/resized", size),
                                            ReadScreen(screens.Path() + "/fresh", size));
    EXPECT_LT(apart, kMostApart) << size.x << "x" << size.y;
  }
}

// Each copy would write its own crowns over the other's.
TEST_F(RealWindowTest, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheProgressAlone) {
  PlainStore(data.Path()).SaveString("progress", "kept");
  const std::optional<FolderLock> first = FolderLock::Take(data.Path());
  ASSERT_TRUE(first);
  // In English, whatever this machine speaks.
  const std::string command = fmt::format(
      "LANGUAGE=en_US LC_ALL=en_US.UTF-8 SDL_VIDEODRIVER=offscreen timeout 20 '{}' --data-dir '{}' "
      "2>&1",
      MERIVALO_PROGRAM, data.Path());
  std::string said;
  FILE* output = popen(command.c_str(), "r");
  ASSERT_TRUE(output);
  for (char buffer[4096]; std::fgets(buffer, sizeof buffer, output);) said += buffer;
  const int status = pclose(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
  EXPECT_THAT(said, testing::HasSubstr("Another copy of the app is using the data folder"));
  EXPECT_THAT(said, testing::HasSubstr("Merivalo is already open"));
  EXPECT_EQ(PlainStore(data.Path()).GetString("progress"), "kept");
}

// The driver played on beside the app, and each wrote over what the other won.
TEST_F(RealWindowTest, TheDriverLeavesAFolderThatTheAppHolds) {
  PlainStore(data.Path()).SaveString("progress", "kept");
  const std::optional<FolderLock> app = FolderLock::Take(data.Path());
  ASSERT_TRUE(app);
  const std::string command = fmt::format(
      "timeout 20 '{}' --data-dir '{}' play TicTacToe 2>/dev/null", DRIVER_PROGRAM, data.Path());
  std::string said;
  FILE* output = popen(command.c_str(), "r");
  ASSERT_TRUE(output);
  for (char buffer[4096]; std::fgets(buffer, sizeof buffer, output);) said += buffer;
  const int status = pclose(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_THAT(said, testing::HasSubstr(R"("ok":false,"error":"another copy of the app)"));
  EXPECT_EQ(PlainStore(data.Path()).GetString("progress"), "kept");
}

}  // namespace
}  // namespace merivalo
