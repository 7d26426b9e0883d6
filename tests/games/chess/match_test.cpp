/*
 * Plays chess through the running app: taps go to the board view and the buttons, and the results
 * are read from the controller's single instance. The fixture starts a match at level 3 and hands
 * over when the human may move. The app runs on a virtual clock while the computer thinks on a
 * real thread, so a test has to wait with AwaitReply before it looks at the computer's answer.
 */
#include <chrono>
#include <thread>

#include "engine/prefs/prefs.h"
#include "games/chess/board_view.h"
#include "games/chess/controller.h"
#include "shell/frame/ads.h"
#include "support/app_test.h"

namespace merivalo::chess {
namespace {

class ChessMatch : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame("Ajedrez"));
    ASSERT_TRUE(Game().ChoosingLevel());
    ASSERT_TRUE(session->TapWhenReady("Level3"));
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsHuman(); }));
    session->Wait(0.5f);  // The window fades out.
  }

  // Read-only on purpose of the checks: a test that sets up a position or calls the undo itself
  // goes to Instance directly.
  static const Ctrl_GameAjedrez& Game() { return *Ctrl_GameAjedrez::Instance; }
  void TapSquare(Cell cell) { session->Tap(Game().View().WorldCenterOf(cell)); }
  void Play(Cell from, Cell to) {
    TapSquare(from);
    TapSquare(to);
  }
  bool AwaitReply() {
    // The search runs on a thread of its own, which the virtual clock does not wait for.
    const bool answered = session->WaitUntil(
        [] {
          // Each poll gives the search a little real time; without the sleep the virtual limit of
          // 10 could run out before the search is done.
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          return Game().AwaitsHuman();
        },
        10);
    session->Wait(0.3f);  // The reply slides home.
    return answered;
  }
};

TEST_F(ChessMatch, TheHumanMovesByTwoTapsAndTheComputerAnswers) {
  EXPECT_EQ(Game().numTurnos(), 1);
  TapSquare({4, 6});
  EXPECT_EQ(Game().Selected(), Game().Position().PieceAt({4, 6}));
  // From row 6 the pawn reaches rows 5 and 4 only, so row 3 is no target and the tap must leave
  // the selection as it was.
  TapSquare({4, 3});
  EXPECT_EQ(Game().Selected(), Game().Position().PieceAt({4, 6}))
      << "an empty square that is no target";
  Play({4, 6}, {4, 4});
  EXPECT_EQ(Game().turnoAct(), kComputer);
  EXPECT_FALSE(Game().AwaitsHuman());
  TapSquare({3, 6});
  EXPECT_EQ(Game().Selected(), -1) << "no taps on the computer's turn";
  ASSERT_TRUE(AwaitReply());
  EXPECT_EQ(Game().numTurnos(), 2);
  EXPECT_EQ(Game().Position().PiecesOf(kComputer).size(), 16);
  // One snapshot for each start of the human's turn: the opening, and the position after the first
  // reply.
  EXPECT_EQ(Game().Snapshots(), 2);
}

TEST_F(ChessMatch, ThePauseHoldsTheComputer) {
  Play({4, 6}, {4, 4});
  ASSERT_TRUE(session->Tap("Pause"));
  const TurnoAjedrez before = Game().Position().TakeSnapshot();
  session->Wait(5);
  EXPECT_EQ(Game().Position().TakeSnapshot(), before);
  ASSERT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(AwaitReply());
  EXPECT_NE(Game().Position().TakeSnapshot(), before);
}

// The undo goes back to the start of the previous turn, moved flags and counters included.
TEST_F(ChessMatch, TheFirstUndoIsFreeAndTakesBackAWholeExchange) {
  EXPECT_FALSE(session->CanTap("Undo")) << "nothing to take back yet";
  const TurnoAjedrez start = Game().Position().TakeSnapshot();
  Play({6, 7}, {5, 5});
  ASSERT_TRUE(AwaitReply());
  const TurnoAjedrez second = Game().Position().TakeSnapshot();
  // The knight goes home again, so the undo must bring back its square as well as its moved flag.
  Play({5, 5}, {6, 7});
  ASSERT_TRUE(AwaitReply());
  ASSERT_EQ(Game().numTurnos(), 3);

  ASSERT_TRUE(session->TapWhenReady("Undo"));
  EXPECT_EQ(Game().Position().TakeSnapshot(), second);
  EXPECT_EQ(Game().numTurnos(), 2);
  EXPECT_EQ(Prefs().GetInt("Rewarded_ajedrez"), 1);
  EXPECT_FALSE(Game().Position()[Game().Position().PieceAt({5, 5})].sinMover);
  EXPECT_TRUE(Game().AwaitsHuman());

  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  ASSERT_TRUE(session->TapWhenReady("Undo"));
  // This undo is no longer free: a rewarded ad has to run before it can be closed, and only then
  // is the position restored.
  session->Wait(6);
  ASSERT_TRUE(session->Tap("Close"));
  session->Wait(0.5f);
  EXPECT_EQ(Game().Position().TakeSnapshot(), start);
  EXPECT_EQ(Game().numTurnos(), 1);
  // Back at the first turn there is no earlier one to return to.
  EXPECT_FALSE(session->CanTap("Undo"));
}

TEST_F(ChessMatch, TheEndBandTellsTheResultTwoSecondsAfterTheMate) {
  auto& game = *Ctrl_GameAjedrez::Instance;
  game.SetPosition(
      Picture("k....... "
              ".......R "
              "........ "
              "........ "
              "........ "
              "........ "
              "........ "
              "....K.R."));
  const Ctrl_FinAjedrez& band = Game().EndPanel();
  EXPECT_FALSE(band.Shown());
  // The rook gives check along row 0 while the one on (7, 1) holds row 1, which leaves the king in
  // the corner no square.
  Play({6, 7}, {6, 0});
  session->Wait(1.5f);
  EXPECT_FALSE(band.Shown()) << "the end waits two seconds";
  session->Wait(1);
  EXPECT_TRUE(band.Shown());
  EXPECT_TRUE(band.ShowsVictory());
}

TEST_F(ChessMatch, NoSquareAndNoUndoWhileThePromotionIsChosen) {
  auto& game = *Ctrl_GameAjedrez::Instance;
  game.SetPosition(
      Picture("....k... "
              "P....... "
              "........ "
              "........ "
              "........ "
              "........ "
              ".......P "
              "....K..."));
  Play({0, 1}, {0, 0});
  ASSERT_TRUE(session->WaitUntil([] { return Game().ChoosingPromotion(); }));
  EXPECT_FALSE(Game().AwaitsHuman()) << "the chooser covers the board";
  // The pawn on (7, 6) is the human's own and could be selected at any other moment of the turn,
  // so a selection of -1 shows that the board is closed.
  TapSquare({7, 6});
  EXPECT_EQ(Game().Selected(), -1);
  const std::size_t snapshots = Game().Snapshots();
  // Called past the button, so that the controller itself has to refuse.
  game.UndoRewarded();
  EXPECT_EQ(Game().Snapshots(), snapshots);
  EXPECT_TRUE(Game().ChoosingPromotion());
}

}  // namespace
}  // namespace merivalo::chess
