#pragma once

#include <algorithm>
#include <fstream>

#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/game_screen.h"
#include "shell/root/catalogue.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "shell/rush/crown_rush_manager.h"
#include "support/app_test.h"

namespace merivalo {

// A game that has the frame, joins crown rush, and leaves the playing to the test.
class StandInGame : public Component, public ICrownRushGame {
 public:
  bool in_rush = false;

 private:
  void Start() override { in_rush = JoinCrownRush(this); }
};

// The whole app with stand-in games, each of which has two challenges.
class MetaTest : public AppTest {
 protected:
  // Starts the app, or starts it again, but runs no frame. Crowns can be added at once.
  void Prepare() {
    Launch();
    OpenEncryptedStore();
    // Or the rate window would open at the second start.
    Prefs().SetInt("Session", 2);
    Catalogue& catalogue = Engine::Get<Catalogue>();
    catalogue.Clear();
    for (const MiniGames game : games) {
      const std::string scene(SceneNameOf(game));
      catalogue.Put({.name = scene,
                     .Game = game,
                     .GameName = scene,
                     .GameLogo_Menu = "kit/crown",
                     .sMisionCrownRush = "mission of " + scene});
      Scenes::Register(scene, [](Object& root) {
        root.Add<GameScreen>(GameScreenLook{.title = "kit_ok"});
        root.Add<StandInGame>();
      });
    }
  }

  // Goes on to the menu's first frames, and leaves open what opens there.
  void Arrive() {
    std::vector<Reto> records;
    for (const SO_Game* game : Engine::Get<Catalogue>().Games()) {
      for (const int target : {10, 12}) {
        records.push_back({.game = game,
                           .icon = game->GameLogo_Menu,
                           .iNumVariable = target,
                           .easy = true,
                           .tipoReto = Reto::etipoReto::wordsearch_tamano,
                           .sExplicacion = "kit_level"});
      }
    }
    // It comes first, so the root's own gives way.
    Scenes::PersistentRoot().Child("StandInChallenges").Add<RetosManager>(std::move(records));
    ASSERT_TRUE(session->DismissUntil([] { return Scenes::ActiveName() == kMenuScene; }));
    session->Step(3);
  }

  void Boot() {
    Prepare();
    Arrive();
    ASSERT_TRUE(session->Settle());
  }

  void VisitMenu() {
    Scenes::Load(kMenuScene);
    session->Step(4);
  }

  // Ends the open game and waits for its crowns.
  void FinishMatch(EndGamePopUpType result = EndGamePopUpType::win) {
    GameManager::Instance->ShowEndGamePanel(result, -1, -1, false);
    session->Wait(8);
  }

  [[nodiscard]] bool TapInto(std::string_view button, const SO_Game& game) {
    const auto arrived = [&game] { return Scenes::ActiveName() == SceneNameOf(game.Game); };
    return session->TapWhenReady(button) && session->Arrive(arrived);
  }

  // The text of the label at `path` within the first active object named `name`.
  static std::string TextAt(std::string_view name, std::string_view path) {
    const Object* found = Scenes::Find(name);
    found = found ? found->Find(path) : nullptr;
    return found ? found->Get<Label>()->Text() : "(none)";
  }

  // How many of the analytics events so far hold all of `parts`.
  int CountEvents(std::initializer_list<std::string_view> parts) const {
    std::ifstream events(data.Path() + "/analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(events, line);) {
      count += std::ranges::all_of(parts, [&](auto part) { return line.find(part) != line.npos; });
    }
    return count;
  }

  std::vector<MiniGames> games{MiniGames::SNAKE, MiniGames::BLOCKS, MiniGames::ONET,
                               MiniGames::SOS};
};

}  // namespace merivalo
