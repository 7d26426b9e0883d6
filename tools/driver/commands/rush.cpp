#include "driver/commands/commands.h"
#include "driver/match.h"
#include "engine/core/time.h"
#include "shell/root/crown_store.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo::commands {
namespace {

constexpr int kMaxTriesPerStage = 20;

// True when the game's target was reached.
bool PlayStage(Session& session, CrownRushManager& rush, const std::string& scene) {
  const int stage = rush.iJuego;
  const auto running = [&] {
    return Scenes::ActiveName() == scene && !rush.ScreenShown() && !session.SceneCovered() &&
           Time::Scale() > 0;
  };
  Require(session.WaitUntil([&] {
    if (Engine::Current().Modal()) session.Dismiss();
    return running();
  }),
          "a stage does not begin");
  Match match(session, scene);
  Require(!match.PlayUntil([&] { return rush.iJuego != stage || rush.ScreenShown(); }),
          "a stage ended like an ordinary match");
  return rush.iJuego != stage;
}

}  // namespace

void Rush(Driver& driver) {
  driver.Attempt(
      {{"ok", true}, {"stages", 0}, {"crowns", 0}, {"retries", 0}}, [&](ResultLine& line) {
        Session& session = driver.App();
        Require(session.ReachMenu(), "the menu does not open");
        CrownRushManager& rush = *CrownRushManager::Instance;
        Require(!rush.lJuegos.empty(), "no game takes part in crown rush");
        const int crowns_before = CrownsHeld();
        Require(session.TapPastWindows("CrownRush") && session.TapWhenReady("Play"),
                "crown rush does not start");

        const std::vector<const SO_Game*> games = rush.lJuegos;
        for (const SO_Game* game : games) {
          const std::string scene(SceneNameOf(game->Game));
          for (int tries = 1; !PlayStage(session, rush, scene); ++tries) {
            Require(tries < kMaxTriesPerStage, "the bot keeps losing in " + scene);
            Require(session.TapWhenReady("TryAgain") && session.WatchAd(), "there is no retry");
            Require(session.WaitUntil([] { return Scenes::Loading(); }),
                    "the retry does not begin");
            line["retries"] = line["retries"].get<int>() + 1;
          }
          line["stages"] = rush.iJuego;
        }
        Require(session.ReachMenu(), "the run does not lead back to the menu");
        line["crowns"] = CrownsHeld() - crowns_before;

        Match match = StartMatch(session, std::string(SceneNameOf(games.front()->Game)));
        Require(!InCrownRush() && Time::Scale() > 0, "the run goes on in a game from the grid");
        match.Finish();
        match.GoHome();
      });
}

}  // namespace merivalo::commands
