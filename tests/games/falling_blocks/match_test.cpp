/*
 * Plays the falling blocks game through its real scene, with keys and button taps as input and
 * simulated time that moves only when the session steps or waits. The checks read the live game:
 * the falling piece, the settled blocks in the well, the held piece and the magnet. A settled
 * piece becomes part of the well, so the block count tells whether a lock has happened.
 */
#include <gmock/gmock.h>

#include "engine/anim/particles.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "games/falling_blocks/controller.h"
#include "games/falling_blocks/well_view.h"
#include "shell/frame/ads.h"
#include "shell/frame/end_game_pop_up.h"
#include "support/app_test.h"

namespace merivalo::falling_blocks {
namespace {

class FallingBlocksMatch : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame("Tetris"));
    // Piece() dereferences an optional, so a test may start only once the first piece has come.
    ASSERT_TRUE(session->WaitUntil([] { return Game().CurrentPiece().has_value(); }));
  }

  static Tetris_GameManager& Game() { return *Scenes::FindComponent<Tetris_GameManager>(); }
  static const FallingPiece& Piece() { return *Game().CurrentPiece(); }
  // Counts the non-zero cells of the well; the piece still falling is not among them.
  static int Blocks() {
    return static_cast<int>(
        std::ranges::count_if(Game().Board().Values(), [](int v) { return v; }));
  }
  // Hard drops until the next piece has come.
  void Drop() {
    // The wait also ends when the game is over, since no further piece comes then. A failed ASSERT
    // leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    session->Key(Key::Up);
    ASSERT_TRUE(session->WaitUntil([] { return Game().CurrentPiece() || Game().Over(); }));
  }
};

TEST_F(FallingBlocksMatch, GravityAndTheLockWaitInThePauseAndKeysDoNothing) {
  // A copy, because Piece() refers to the live piece, which would always equal itself.
  const FallingPiece before = Piece();
  ASSERT_TRUE(session->Tap("Pause"));
  for (const Key key : {Key::Left, Key::Right, Key::Down, Key::Space, Key::Up}) session->Key(key);
  session->Wait(5);
  EXPECT_EQ(Piece().origin, before.origin);
  EXPECT_EQ(Piece().offsets, before.offsets);
  EXPECT_EQ(Blocks(), 0);

  ASSERT_TRUE(session->Tap("Resume"));
  // Row 0 is the floor, so falling lowers the row.
  EXPECT_TRUE(session->WaitUntil([&] { return Piece().origin.row <= before.origin.row - 2; }, 3));
}

TEST_F(FallingBlocksMatch, EachBlockOfASettlingPiecePuffs) {
  const Object& well = Scenes::FindComponent<WellView>()->object();
  ASSERT_TRUE(well.GetAllInChildren<Particles>().empty());
  ASSERT_NO_FATAL_FAILURE(Drop());
  EXPECT_EQ(well.GetAllInChildren<Particles>().size(), 4u);
}

TEST_F(FallingBlocksMatch, AClearedColumnFadesAndLeavesItsCellsFree) {
  ASSERT_NO_FATAL_FAILURE(Drop());
  const Well& well = Game().Board();
  // The dropped piece rests on the floor of an empty well, so some column has a block in row 0 and
  // the search ends.
  int column = 0;
  while (well[{column, 0}] == 0) ++column;
  int in_column = 0;
  for (int row = 0; row < kWell.rows; ++row) in_column += well[{column, row}] != 0;
  const int before = Blocks();
  // The cells are freed at once and only the fade takes time: with two of the four blocks in this
  // column, the count is 2 straight away and still 2 after the animation.
  Game().ColumnCompleted(column);
  EXPECT_EQ(Blocks(), before - in_column);
  EXPECT_TRUE(Game().Animating());
  EXPECT_TRUE(session->WaitUntil([] { return !Game().Animating(); }, 1));
  EXPECT_EQ(Blocks(), before - in_column);
}

// The lock looks only at the time since the last move, in whole seconds: half a second of delay
// comes to one.
TEST_F(FallingBlocksMatch, APieceThatStopsMovingLocksAfterAWholeSecond) {
  // As many presses as the well has rows bring the piece to the floor from any height; the presses
  // left over must not lock it.
  for (int step = 0; step < kWell.rows; ++step) session->Key(Key::Down);
  ASSERT_EQ(DropDistance(Game().Board(), Piece()), 0);
  for (const Key key : {Key::Right, Key::Left, Key::Right}) {
    // Each wait stays below a second and each move restarts the count, so 2.1 seconds pass here
    // without a lock. After the last move, 0.7 is still too short, while 0.7 + 0.5 = 1.2 locks the
    // piece.
    session->Wait(0.7f);
    ASSERT_EQ(Blocks(), 0);
    session->Key(key);
  }
  session->Wait(0.7f);
  EXPECT_EQ(Blocks(), 0);
  session->Wait(0.5f);
  EXPECT_EQ(Blocks(), 4);
}

TEST_F(FallingBlocksMatch, TheMagnetsFallWaitsInThePause) {
  // Two pieces side by side leave holes for the magnet to close.
  session->Key(Key::Left);
  // Moving the first piece aside makes the second, dropped from the spawn column, land beside it.
  session->Key(Key::Left);
  session->Key(Key::Left);
  ASSERT_NO_FATAL_FAILURE(Drop());
  ASSERT_NO_FATAL_FAILURE(Drop());
  session->Key(KeyAfter(Key::A, 'S' - 'A'));
  session->Step();
  ASSERT_TRUE(Game().Animating());
  ASSERT_TRUE(session->Tap("Pause"));
  // Longer than the 3 seconds that the fall may take after the resume, so a fall that ignored the
  // pause would be over by now.
  session->Wait(4);
  EXPECT_TRUE(Game().Animating());
  ASSERT_TRUE(session->Tap("Resume"));
  EXPECT_TRUE(session->WaitUntil([] { return !Game().Animating(); }, 3));
}

TEST_F(FallingBlocksMatch, HoldsOncePerPieceAndSwapsAfterASettle) {
  const int first = Piece().kind;
  // Read before the tap, because the first hold has nothing to swap with and takes the front piece
  // from the queue.
  const int front = Game().Queue().Pieces().front();
  ASSERT_TRUE(session->Tap("Hold"));
  EXPECT_EQ(Game().Held(), first);
  EXPECT_EQ(Piece().kind, front);
  // The button can still be tapped, but a second hold for the same piece changes nothing.
  ASSERT_TRUE(session->Tap("Hold"));
  EXPECT_EQ(Piece().kind, front);
  EXPECT_EQ(Game().Held(), first);

  ASSERT_NO_FATAL_FAILURE(Drop());
  const int falling = Piece().kind;
  ASSERT_TRUE(session->Tap("Hold"));
  EXPECT_EQ(Piece().kind, first);
  // The held piece starts again from the top, not from where the other one was.
  EXPECT_EQ(Piece().origin, kSpawnCell);
  EXPECT_EQ(Game().Held(), falling);
}

TEST_F(FallingBlocksMatch, TheMagnetComesAfterACoolDownAndThenCostsAnAdvertisement) {
  EXPECT_FALSE(session->CanTap("Magnet"));
  for (int use = 0; use < 2; ++use) {
    ASSERT_TRUE(session->TapWhenReady("Magnet", 40)) << use;
    EXPECT_EQ(Game().MagnetUsesLeft(), 1 - use);
    // The loop below stops as soon as the button can be tapped, so it must first be seen to go
    // off.
    EXPECT_TRUE(session->WaitUntil([&] { return !session->CanTap("Magnet"); }, 1));
    // Blocks keep the game going while the button cools down.
    while (!Game().Over() && !session->CanTap("Magnet") && session->Seconds() < 600) {
      // The limit of 600 seconds keeps a button that never returns from hanging the test.
      session->Wait(1);
    }
  }
  // Without free uses, the button is back because an advertisement is ready.
  EXPECT_EQ(Game().MagnetUsesLeft(), 0);
  EXPECT_TRUE(session->CanTap("Magnet"));
  EXPECT_TRUE(ads::RewardedReady());
}

TEST_F(FallingBlocksMatch, AnOverlappingSpawnEndsTheGameOnceAndKeepsTheRecord) {
  Prefs().SetInt("Record_Tetris", 0);
  while (!Game().Over() && !HasFatalFailure()) ASSERT_NO_FATAL_FAILURE(Drop());
  // The window may open some time after the game is over, so it is waited for.
  ASSERT_TRUE(session->WaitUntil(EndPopUp));
  EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::lose);
  EXPECT_EQ(Prefs().GetInt("Record_Tetris"), 0);
  // The last piece still falls, but nothing new is placed.
  session->Wait(5);
  EXPECT_FALSE(Game().CurrentPiece().has_value());
}

}  // namespace
}  // namespace merivalo::falling_blocks
