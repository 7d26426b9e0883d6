#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/core/camera.h"
#include "engine/prefs/plain_store.h"
#include "engine/resources/folder_lock.h"
#include "shell/root/catalogue.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

using RealWindowTest = AppTest;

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
