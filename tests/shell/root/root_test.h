#pragma once

#include "engine/prefs/prefs.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/catalogue.h"
#include "shell/root/game_manager.h"
#include "support/engine_test.h"

namespace merivalo {

// A bare engine with the root and the transition, but no services. The catalogue holds only what a
// test lists, and the menu and those games have empty scenes.
class RootTest : public EngineTest {
 protected:
  static GameManager& CreateRoot(const std::vector<MiniGames>& games = {}) {
    Catalogue& catalogue = Engine::Get<Catalogue>();
    catalogue.Clear();
    Scenes::Register(std::string(kMenuScene), [](Object&) {});
    for (const MiniGames game : games) {
      const std::string scene(SceneNameOf(game));
      catalogue.Put({.name = scene, .Game = game, .GameName = "game_" + scene});
      Scenes::Register(scene, [](Object&) {});
    }
    Root().Child("SceneLoader").Add<AddressableSceneLoader>();
    return Root().Child("GameManager").Add<GameManager>();
  }

  static SO_Game& Record(MiniGames game) { return *Engine::Get<Catalogue>().Find(game); }
};

}  // namespace merivalo
