#include "driver/match.h"
#include "shell/root/crown_store.h"
#include "shell/rush/crown_rush_manager.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

// Runs of crown rush that go wrong, with the real games.
class BrokenOffRush : public AppTest {
 protected:
  static CrownRushManager& Rush() { return *CrownRushManager::Instance; }
  static std::string SceneOf(int stage) {
    return std::string(SceneNameOf(Rush().lJuegos[stage]->Game));
  }

  // Skips the games before it, and returns as soon as it can be seen.
  [[nodiscard]] bool ReachStage(int stage) {
    if (!session->TapPastWindows("CrownRush") || !session->TapWhenReady("Play")) return false;
    for (;; Rush().Superado()) {
      const bool uncovered = session->WaitUntil([this] {
        if (Engine::Current().Modal()) session->Dismiss();
        return Scenes::ActiveName() == SceneOf(Rush().iJuego) && !session->SceneCovered();
      });
      if (!uncovered || Rush().iJuego == stage) return uncovered;
    }
  }

  // The first presses may only close a tutorial.
  [[nodiscard]] bool LeaveByTheBackKey() {
    for (int presses = 0; presses < 3 && !session->SceneCovered(); ++presses) {
      session->Key(Key::Back);
      session->Wait(1.5f);
    }
    return session->ReachMenu();
  }
};

TEST_F(BrokenOffRush, AGameThatWasLeftByTheBackKeyThenRunsNormally) {
  ASSERT_TRUE(Launch().ReachMenu());
  for (int stage = 0; stage < std::ssize(Rush().lJuegos); ++stage) {
    SCOPED_TRACE(SceneOf(stage));
    ASSERT_TRUE(ReachStage(stage));
    ASSERT_TRUE(LeaveByTheBackKey());

    Match match = StartMatch(*session, SceneOf(stage));
    EXPECT_FALSE(InCrownRush());
    const int before = CrownsHeld();
    match.Finish();
    match.GoHome();
    EXPECT_GT(CrownsHeld(), before);
  }
}

}  // namespace
}  // namespace merivalo
