/*
 * Plays a whole crown rush from the menu and checks what it leaves behind. Rush walks through the
 * run's games in order, PlayStage plays each until it is won or lost, and a loss is retried after
 * an advertisement. The run's own state, its stage index and its crown count, decides what
 * happened. At the end the stored crowns must match the run's count, and an ordinary match must
 * start outside the run.
 */
#include "driver/commands/commands.h"
#include "driver/match.h"
#include "engine/core/time.h"
#include "shell/root/crown_store.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo::commands {
namespace {

// Bounds draws within one call of PlayStage and, separately, losses of one stage: the 20th of
// either fails, so at most 19 are followed by another try.
constexpr int kMaxTriesPerStage = 20;
constexpr std::string_view kTryAgain = "RushLose/Play";

// Follows the run's count to its last frame, since crowns may still land on the way to the menu.
struct CrownWatch : Tracked {
  CrownWatch(Session& session, const CrownRushManager& rush) {
    // The largest value is kept, so a count that goes 5, 6, 0 leaves 6. The manager is held by
    // reference and must outlive the watch.
    session.BeforeStep.Add(this, [this, &rush] { collected = std::max(collected, rush.iCrowns); });
  }

  int collected = 0;
};

// True when the game's target was reached.
bool PlayStage(Session& session, CrownRushManager& rush, const std::string& scene) {
  // Taken before anything is played, because a changed index is the only sign that the stage was
  // won.
  const int stage = rush.iJuego;
  const auto lost = [] { return !FindAll(kTryAgain).empty(); };
  const auto begun = [&] {
    // Only advertisements: closing one of the run's own screens would end it.
    if (Engine::Current().Modal()) session.Dismiss();
    // A loss also ends the wait, since its window may cover the scene and the first condition
    // would then never hold.
    const bool uncovered = !session.SceneCovered() && Time::Scale() > 0;
    return Scenes::ActiveName() == scene && (uncovered || lost());
  };
  Require(session.WaitUntil(begun), "a stage does not begin");
  Match match(session, scene);
  const auto decided = [&] { return rush.iJuego != stage || lost(); };
  // An empty outcome ends the loop: the stage was decided before the match came to an ordinary
  // end.
  for (int tries = 1; const auto outcome = match.PlayUntil(decided); ++tries) {
    // A draw decides nothing, and the game's own button plays the stage again.
    Require(outcome == Outcome::Draw, "a stage ended like an ordinary match");
    Require(tries < kMaxTriesPerStage, "the bot keeps drawing in " + scene);
    match.Replay();
  }
  return rush.iJuego != stage;
}

}  // namespace

void Rush(Driver& driver) {
  const ResultLine blank{{"ok", true}, {"stages", 0}, {"crowns", 0}, {"retries", 0}};
  driver.Attempt(blank, [&](ResultLine& line) {
    Session& session = driver.App();
    Require(session.ReachMenu(), "the menu does not open");
    CrownRushManager& rush = *CrownRushManager::Instance;
    Require(!rush.lJuegos.empty(), "no game takes part in crown rush");
    const int crowns_before = CrownsHeld();
    Require(session.TapPastWindows("CrownRush") && session.TapWhenReady("Play"),
            "crown rush does not start");

    // A copy, so that neither the loop nor the last match depends on what the run does to its own
    // list.
    const std::vector<const SO_Game*> games = rush.lJuegos;
    for (const SO_Game* game : games) {
      const std::string scene(SceneNameOf(game->Game));
      for (int tries = 1; !PlayStage(session, rush, scene); ++tries) {
        Require(tries < kMaxTriesPerStage, "the bot keeps losing in " + scene);
        Require(session.TapWhenReady(kTryAgain) && session.WatchAd(), "there is no retry");
        // Until loading starts, the lost stage's button may still be there, and PlayStage would
        // take it for a second loss.
        Require(session.WaitUntil([] { return Scenes::Loading(); }), "the retry does not begin");
        line["retries"] = line["retries"].get<int>() + 1;
      }
      line["stages"] = rush.iJuego;
    }
    // Set up before the way back, as the count has to be seen while the steps to the menu run.
    CrownWatch watch(session, rush);
    Require(session.ReachMenu(), "the run does not lead back to the menu");
    line["crowns"] = CrownsHeld() - crowns_before;
    // With 40 crowns before and 6 collected, only 46 passes: 40 would mean that none were stored,
    // 52 that they were stored twice.
    Require(line["crowns"] == watch.collected, "the run's crowns were not stored exactly once");

    // The first game of the run is opened again in the ordinary way, to show that neither the rush
    // nor a stopped clock carries over.
    Match match = StartMatch(session, std::string(SceneNameOf(games.front()->Game)));
    Require(!InCrownRush() && Time::Scale() > 0, "the run goes on in a game from the grid");
    match.Finish();
    match.GoHome();
  });
}

}  // namespace merivalo::commands
