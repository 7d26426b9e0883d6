/*
 * Plays whole crown rush runs in the booted app: from the menu through two games to a win, a loss
 * or a retreat. The tests end games by calling Superado or Perder on the manager and use the
 * interface for the rest. Waits are chosen to fall just before or after a time limit, so changing
 * a duration in the app means changing them too. Most runs finish in ExpectRunOver, which checks
 * that nothing of the rush is left behind.
 */
#include "engine/core/time.h"
#include "engine/render/draw_order.h"
#include "shell/frame/pause_menu.h"
#include "support/meta_test.h"

namespace merivalo {
namespace {

using enum MiniGames;

// A run of two games, of which four in a row is locked on the grid.
class CrownRush : public MetaTest {
 protected:
  void SetUp() override {
    games = {SNAKE, FOUR_IN_ROW, SOS};
    Boot();
  }

  static CrownRushManager& Rush() { return *CrownRushManager::Instance; }
  // Read from the run's own list, so the tests need not know which game comes first.
  static std::string SceneOf(int stage) { return Rush().lJuegos[stage]->name; }
  static std::string Tally(std::string_view screen) { return TextAt(screen, "Window/Tally/Value"); }

  // Dismisses advertisements only.
  [[nodiscard]] bool Await(const std::function<bool()>& condition, float limit = 20) {
    return session->WaitUntil(
        [&] {
          // A modal is dismissed first, and the condition is tested only when none is open.
          if (Engine::Current().Modal()) session->Dismiss();
          return !Engine::Current().Modal() && condition();
        },
        limit);
  }
  [[nodiscard]] bool AwaitStage(int stage) {
    // Waiting for the load to begin matters on a retry: the active scene already has the right
    // name then, and the second wait alone could succeed at once.
    return Await([] { return Scenes::Loading(); }) && Await([&] {
             return !Scenes::Loading() && Scenes::ActiveName() == SceneOf(stage) &&
                    Time::Scale() > 0 && !Scenes::Find("RushTransition");
           });
  }
  [[nodiscard]] bool AwaitMenu(float limit = 20) {
    return Await([] { return Scenes::ActiveName() == kMenuScene; }, limit) && session->Settle();
  }
  [[nodiscard]] bool Begin() {
    return session->TapWhenReady("CrownRush") && session->TapWhenReady("Stage/Play") &&
           AwaitStage(0);
  }
  // A crown needs up to about a second to reach the counter. The default wait lets it land; a
  // shorter one leaves it in flight.
  void PickUp(int crowns, float then_wait = 1.1f) {
    for (int i = 0; i < crowns; ++i) PauseMenu::instance->MostrarCoronaGanadaInGame({100, 100});
    session->Wait(then_wait);
  }

  // Checks the stored crowns and the manager's counters, then plays an ordinary match of Snake. It
  // must run at normal speed, outside the rush, and pay exactly one crown.
  void ExpectRunOver(int crowns) {
    EXPECT_EQ(CrownsHeld(), crowns);
    session->Wait(1);
    EXPECT_EQ(TextAt("Crowns", "Number"), std::to_string(crowns));
    EXPECT_EQ(Rush().iJuego, 0);
    EXPECT_EQ(Rush().iCrowns, 0);
    ASSERT_TRUE(session->OpenFromMenu("Snake"));
    // Long enough to outlast the standstill at the start of a rush game, had the run not ended.
    session->Wait(5);
    EXPECT_FALSE(Scenes::FindComponent<StandInGame>()->in_rush);
    EXPECT_FALSE(PauseMenu::instance->goArcadeMode.Active());
    EXPECT_EQ(Time::Scale(), 1);
    FinishMatch();
    EXPECT_EQ(CrownsHeld(), crowns + 1);
  }
};

TEST_F(CrownRush, AWonRunPaysTheCrownsOfAllItsGames) {
  ASSERT_EQ(Rush().lJuegos.size(), 2u);
  ASSERT_TRUE(Begin());
  PickUp(2);
  // Stored as the counter shows them.
  EXPECT_EQ(PauseMenu::instance->txtCoronas.Text(), "2");
  EXPECT_EQ(CrownsHeld(), 2);
  Rush().Superado();
  // The repeated call must not skip a game: the mission shown is still that of stage 1.
  Rush().Superado();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(TextAt("Mission", "Goal").starts_with("mission of " + SceneOf(1)));

  ASSERT_TRUE(AwaitStage(1));
  EXPECT_EQ(PauseMenu::instance->txtCoronas.Text(), "2");
  // When the game is won, the first of these crowns has flown for 0.8 seconds and the second has
  // just set off, so the tally is still 2. After 0.4 more the first has landed and makes it 3. The
  // second is paid after the window closes, for a total of 4.
  PickUp(1, 0.8f);
  PickUp(1, 0);
  Rush().Superado();
  EXPECT_EQ(Tally("RushWin"), "2");
  session->Wait(0.4f);
  EXPECT_EQ(Tally("RushWin"), "3");
  EXPECT_EQ(CrownsHeld(), 3);
  // The last crown is still in the air.
  ASSERT_TRUE(session->Tap("RushWin/Window/Close"));
  ASSERT_TRUE(AwaitMenu());
  ExpectRunOver(4);
}

TEST_F(CrownRush, TheFirstGameStandsStillOnlyWhileItIsCovered) {
  // Begin cannot be used here, because it waits until time runs again and would miss the
  // standstill. The checks fall 1.8 and 2.2 seconds after the scene became active.
  ASSERT_TRUE(session->Tap("CrownRush") && session->TapWhenReady("Stage/Play"));
  ASSERT_TRUE(Await([] { return Scenes::ActiveName() == SceneOf(0); }));
  session->Wait(1.8f);
  EXPECT_EQ(Time::Scale(), 0);
  session->Wait(0.4f);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CrownRush, LaterGamesStandStillForFourSeconds) {
  ASSERT_TRUE(Begin());
  Rush().Superado();
  ASSERT_TRUE(Await([] { return Scenes::ActiveName() == SceneOf(1); }));
  session->Wait(3.8f);
  // The cover has gone by now, but time stays stopped under the GetReady sign until four seconds
  // have passed.
  EXPECT_FALSE(Scenes::Find("RushTransition"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Scenes::Find("GetReady"));
  session->Wait(0.4f);
  EXPECT_FALSE(Scenes::Find("GetReady"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CrownRush, OneSignToGetReadyIsSeenAtATime) {
  ASSERT_TRUE(Begin());
  Rush().Superado();
  int most = 0;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    session->Step();
    // Signs that have faded to almost nothing are not counted. The highest count must be exactly
    // 1, as 0 would mean that the sign was not seen at all.
    most = std::max(most, static_cast<int>(std::ranges::count_if(DrawOrder(), [](const Placed& p) {
                      return p.object->name == "GetReady" && p.alpha > 0.05f;
                    })));
  }
  EXPECT_EQ(most, 1);
}

TEST_F(CrownRush, ARetryKeepsTheCrownsAndEachLossHasItsOwnThirtySeconds) {
  ASSERT_TRUE(Begin());
  PickUp(2);
  Rush().Perder();
  session->Wait(20);
  Rush().Perder();
  ASSERT_TRUE(session->Tap("RushLose/Window/Play"));
  ASSERT_TRUE(session->WatchAd());
  ASSERT_TRUE(AwaitStage(0));

  PickUp(1);
  // The countdown on the lose screen has to run although game time stands still.
  Time::SetScale(0);
  Rush().Perder();
  // A countdown left over from the first loss would have had at most 10 of its 30 seconds to go.
  // The screen is still open after 29, so the second loss got a new one.
  session->Wait(29);
  EXPECT_EQ(Tally("RushLose"), "3");
  ASSERT_TRUE(AwaitMenu(5));
  ExpectRunOver(3);
}

TEST_F(CrownRush, TheBackKeyOnAnEndScreenKeepsTheCrownsAndTheNextRunStartsAfresh) {
  // Each tally shows only its own run, while the stored crowns add up to 2 + 1.
  for (const int crowns : {2, 1}) {
    ASSERT_TRUE(Begin());
    PickUp(crowns);
    Rush().Perder();
    EXPECT_EQ(Tally("RushLose"), std::to_string(crowns));
    session->Key(Key::Back);
    ASSERT_TRUE(AwaitMenu());
  }
  ExpectRunOver(3);
}

// The crown that the counter showed stays the player's.
TEST_F(CrownRush, TheBackKeyBetweenGamesEndsTheRun) {
  ASSERT_TRUE(Begin());
  PickUp(1);
  Rush().Superado();
  session->Key(Key::Back);
  ASSERT_TRUE(AwaitMenu());
  // Gives a next game that was already on its way time to appear, which it must not.
  session->Wait(5);
  EXPECT_EQ(Scenes::ActiveName(), kMenuScene);
  ExpectRunOver(1);
}

TEST_F(CrownRush, BackingOutOfTheStartScreenEndsTheRun) {
  ASSERT_TRUE(session->Tap("CrownRush"));
  ASSERT_TRUE(session->TapWhenReady("RushTransition/Close"));
  EXPECT_FALSE(InCrownRush());

  // Opened again while it is still on its way out, it stays.
  ASSERT_TRUE(session->TapWhenReady("CrownRush"));
  session->Wait(2);
  EXPECT_TRUE(session->CanTap("Stage/Play"));
  session->Key(Key::Back);
  session->Wait(2);
  // The press that closes the start screen must not also bring up Exit.
  EXPECT_FALSE(session->CanTap("Exit"));
  ExpectRunOver(0);
}

}  // namespace
}  // namespace merivalo
