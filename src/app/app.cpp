/*
 * Starts the services, fills the scene registry and then asks for the first scene. Scenes are
 * registered under a name together with the function that builds them, the shell's own ahead of
 * the games, so the names are known before the first load.
 */
#include "app/app.h"

#include "app/games.h"
#include "app/services.h"
#include "engine/core/scenes.h"
#include "shell/menu/menu_scene.h"
#include "shell/privacy/data_protection_scene.h"
#include "shell/root/mini_games.h"
#include "shell/startup/startup_scenes.h"

namespace merivalo {
namespace {

void RegisterScenes() {
  Scenes::Register(std::string(kFirstScene), BuildFirstScene);
  Scenes::Register(std::string(kSplashScene), BuildSplashScene);
  Scenes::Register(std::string(kRootScene), BuildRootScene);
  Scenes::Register(std::string(kMenuScene), BuildMenuScene);
  // This builder also needs the name of another scene, here the menu, so a lambda fits it to the
  // one-argument form.
  Scenes::Register(kDataProtectionScene,
                   [](Object& root) { BuildDataProtectionScene(root, std::string(kMenuScene)); });
  Scenes::RegisterAlias("Merivalo/Scenes/Menu", std::string(kMenuScene));
  for (const GameScene& game : GameScenes()) Scenes::Register(std::string(game.name), game.build);
}

}  // namespace

void StartApp() {
  StartServices();
  RegisterScenes();
  Scenes::Load(kFirstScene);
}

}  // namespace merivalo
