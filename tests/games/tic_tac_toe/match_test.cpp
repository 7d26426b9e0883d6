/*
 * Plays tic-tac-toe through the app's own screen: taps on cells make the human's moves, and the
 * bot answers about a second later. Tests read the marks from the view, and the streak and the
 * record from the stored preferences.
 */
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "games/tic_tac_toe/board_view.h"
#include "games/tic_tac_toe/controller.h"
#include "shell/frame/ads.h"
#include "support/app_test.h"

namespace merivalo::tic_tac_toe {
namespace {

class TicTacToeMatch : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame("TicTacToe")); }

  static const TTT_GameManager& Game() { return *TTT_GameManager::Instance; }
  static size_t Marked() { return kCellCount - EmptyCells(Game().View().Marks()).size(); }

  void TapCell(int cell) { ASSERT_TRUE(session->Tap(Game().View().At(cell).object())); }
  void PlayPair() {
    const Board board = Game().View().Marks();
    // Completes a line if one move can, otherwise takes a random empty cell, and does not try to
    // block the bot. The argument of value_or is evaluated either way, so the generator advances
    // on a winning move too.
    TapCell(CompletingCell(board, Mark::Human).value_or(rng_.Pick(EmptyCells(board))));
    session->Wait(1.1f);
  }
  // The loop also watches HasFatalFailure(), because a failed ASSERT in TapCell leaves only
  // TapCell and the match might never end.
  EndGamePopUpType PlayToTheEnd() {
    while (Game().GameState() && !HasFatalFailure()) PlayPair();
    session->Wait(0.1f);
    return EndPopUp()->Type();
  }

 private:
  Rng rng_{3};
};

TEST_F(TicTacToeMatch, WinsBuildTheStreakAndAnythingElseEndsIt) {
  int streak = 0;
  int best = 0;
  for (int match = 0; match < 15; ++match) {
    streak = PlayToTheEnd() == EndGamePopUpType::win ? streak + 1 : 0;
    best = std::max(best, streak);
    ASSERT_EQ(Prefs().GetInt("ttt_seguidas"), streak);
    ASSERT_EQ(Prefs().GetInt("Record_ttt"), best);
    ASSERT_TRUE(StartGame("TicTacToe"));
  }
  // Without a single win the checks above would have compared nothing but zeros.
  EXPECT_GT(best, 0);
}

TEST_F(TicTacToeMatch, ATapOnATakenCellIsRefused) {
  TapCell(4);
  ASSERT_TRUE(session->WaitUntil([] { return Marked() == 2; }, 3));
  EXPECT_FALSE(RefusalHeard());
  TapCell(4);
  EXPECT_TRUE(session->WaitUntil(RefusalHeard, 0.2f));
  EXPECT_EQ(Marked(), 2);
}

TEST_F(TicTacToeMatch, ThePauseHoldsTheBot) {
  TapCell(4);
  ASSERT_TRUE(session->Tap("Pause"));
  // Well over the 1.1 seconds within which the bot answers when nothing is paused.
  session->Wait(3);
  EXPECT_EQ(Marked(), 1);
  ASSERT_TRUE(session->Tap("Resume"));
  session->Wait(1.1f);
  EXPECT_EQ(Marked(), 2);
}

TEST_F(TicTacToeMatch, TheFirstUndoIsFreeAndLaterOnesNeedAWatchedAdvertisement) {
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  EXPECT_FALSE(session->CanTap("Undo"));
  PlayPair();
  ASSERT_TRUE(session->Tap("Undo"));
  // One undo takes back both marks, the human's and the bot's.
  EXPECT_EQ(Marked(), 0);

  for (const auto& [seconds_watched, marks_left] : {std::pair{1.f, 2}, {6.f, 0}}) {
    // The second round goes on with the two marks that stayed when the advertisement was closed
    // after one second.
    if (Marked() == 0) PlayPair();
    ASSERT_TRUE(session->TapWhenReady("Undo"));
    session->Wait(seconds_watched);
    ASSERT_TRUE(session->Tap("Close"));
    session->Wait(0.5f);
    EXPECT_EQ(Marked(), marks_left) << seconds_watched;
  }
}

TEST_F(TicTacToeMatch, UndoWaitsForTheBotsAnswer) {
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  PlayPair();
  TapCell(EmptyCells(Game().View().Marks()).front());
  // Tapped while the bot's mark is still to come, so all three marks must stay.
  ASSERT_TRUE(session->Tap("Undo"));
  EXPECT_EQ(Marked(), 3);
  EXPECT_EQ(Prefs().GetInt("TTT_rewarded"), 0);
}

}  // namespace
}  // namespace merivalo::tic_tac_toe
