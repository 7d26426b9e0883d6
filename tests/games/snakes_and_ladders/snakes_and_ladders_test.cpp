#include "engine/prefs/prefs.h"
#include "games/snakes_and_ladders/controller.h"
#include "games/snakes_and_ladders/rules.h"
#include "shell/kit/die_view.h"
#include "support/challenge_test.h"

namespace merivalo::snakes_and_ladders {
namespace {

TEST(SnakesAndLaddersRules, AThrowPastTheEndIsLostAndOnlyOneJumpIsMade) {
  EXPECT_TRUE(Land(kFinish - 4, 5).lost);
  EXPECT_EQ(Land(kFinish - 4, 4).after_jump, kFinish) << "exactly on the last square";
  const Landing ladder = Land(0, 3);  // onto square 4
  EXPECT_EQ(ladder.reached, 3);
  EXPECT_EQ(ladder.after_jump, 13);
  const Landing snake = Land(10, 6);  // onto square 17
  EXPECT_EQ(snake.after_jump, 6);
  for (const SS_Square& square : Squares()) {
    if (square.whereToGo == 0) continue;
    EXPECT_NE(square.squareNumber, kSquares) << "no snake on the last square";
  }
}

TEST(SnakesAndLaddersRules, TheBoardWindsUpwardsFromTheBottomLeft) {
  EXPECT_EQ(CellOf(0), (Cell{0, 0}));
  EXPECT_EQ(CellOf(9), (Cell{9, 0}));
  EXPECT_EQ(CellOf(10), (Cell{9, 1}));
  EXPECT_EQ(CellOf(kFinish), (Cell{0, 9}));
}

TEST(SnakesAndLaddersRules, TheDieHelpsTheHumanEarlyAndTakesSixesFromTheComputer) {
  Rng rng(6);
  int helped = 0, late_help = 0, sixes_taken = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    helped += BiasedFace(2, true, kHelpedUpTo, rng) >= 4;
    late_help += BiasedFace(2, true, kHelpedUpTo + 1, rng) != 2;
    sixes_taken += BiasedFace(6, false, 0, rng) <= 3;
    EXPECT_EQ(BiasedFace(4, false, 0, rng), 4);
  }
  EXPECT_NEAR(helped, 1000, 100);
  EXPECT_EQ(late_help, 0);
  EXPECT_NEAR(sixes_taken, 1000, 100);
}

class SnakesAndLaddersMatch : public ChallengeTest {
 protected:
  static SS_GameManager& Game() { return *SS_GameManager::Instance; }
};

TEST_F(SnakesAndLaddersMatch, ThePauseHoldsTheComputersThrow) {
  ASSERT_TRUE(StartGame("Snakes&Stairs"));
  ASSERT_TRUE(
      session->WaitUntil([] { return Game().DieLive() || Game().Position(false) > 0; }, 10));
  if (!Game().DieLive()) ASSERT_TRUE(session->WaitUntil([] { return Game().DieLive(); }, 15));
  ASSERT_TRUE(session->Tap(Game().Dice().object()));
  ASSERT_TRUE(session->Tap("Pause"));
  const int mine = Game().Position(true), theirs = Game().Position(false);
  session->Wait(10);
  EXPECT_EQ(Game().Position(true), mine);
  EXPECT_EQ(Game().Position(false), theirs);
  ASSERT_TRUE(session->Tap("Resume"));
  EXPECT_TRUE(session->WaitUntil(
      [&] { return Game().Position(false) != theirs || Game().Position(true) != mine; }, 15));
}

TEST_F(SnakesAndLaddersMatch, TheRecordIsTheHumansSquareAlsoAfterALoss) {
  StartWithChallenge(MiniGames::SNAKES_STAIRS, Reto::etipoReto::snakelader_ganarcasillas, 1);
  while (!Game().Over() && !HasFatalFailure()) {
    if (Game().DieLive()) session->Tap(Game().Dice().object());
    session->Wait(0.5f);
  }
  ASSERT_TRUE(session->WaitUntil([] { return EndPopUp() != nullptr; }));
  EXPECT_EQ(Prefs().GetInt("Record_SnakesLadders"), Game().Position(true));
  const bool won = Game().Position(true) == kFinish;
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), won ? 1 : 0);
}

}  // namespace
}  // namespace merivalo::snakes_and_ladders
