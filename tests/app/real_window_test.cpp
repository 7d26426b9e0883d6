#include <cstdlib>

#include "engine/core/camera.h"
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

}  // namespace
}  // namespace merivalo
