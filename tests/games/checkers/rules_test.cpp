/*
 * Pins down the rules of checkers on small drawn boards, where a cell is a column and then a row
 * and the human's men climb towards row 0. SimpleMoves and Captures are asked about a single
 * piece; MatchState adds the turn, the duty to capture and the running sequence. A turn there is
 * Play, repeated while its result says that it continues, and then EndTurn.
 */
#include "games/checkers/rules.h"

#include <gtest/gtest.h>

namespace merivalo::checkers {
namespace {

using Cells = std::vector<Cell>;

TEST(CheckersRules, TheMatchStartsWithTheHumanAndTheListsInTheirOrder) {
  const MatchState state;
  EXPECT_EQ(state.Turn(), Side::Human);
  EXPECT_TRUE(IsPlayingSquare({0, 0}));
  ASSERT_EQ(state.PiecesOf(Side::Human).size(), 12u);
  ASSERT_EQ(state.PiecesOf(Side::Computer).size(), 12u);
  // At the start the lists run row by row from the left, four men to a row, so index 4 is the
  // first man of row 6.
  EXPECT_EQ(state.PiecesOf(Side::Human)[0], (Cell{1, 5}));
  EXPECT_EQ(state.PiecesOf(Side::Human)[4], (Cell{0, 6}));
  EXPECT_EQ(state.PiecesOf(Side::Computer)[0], (Cell{0, 0}));
  EXPECT_EQ(state.PiecesOf(Side::Computer)[11], (Cell{6, 2}));
  // The men on (1, 5), (3, 5) and (5, 5) have two steps each and the one on (7, 5), at the edge,
  // has one: 2 + 2 + 2 + 1 = 7.
  EXPECT_EQ(state.LegalMoves().size(), 7u);
  EXPECT_EQ(state.Broken(), "");
}

TEST(CheckersRules, MenStepForwardAndKingsOneSquareAnyWay) {
  const std::tuple<const char*, Cell, Cells> cases[] = {
      {"........ ........ ........ ........ ........ ...o.... ........ ........",
       {3, 5},
       {{4, 4}, {2, 4}}},
      {"........ ........ ........ ........ ....x... ...o.... ........ ........", {3, 5}, {{2, 4}}},
      {"........ ........ ........ ........ ........ ...O.... ........ ........",
       {3, 5},
       {{4, 4}, {2, 4}, {4, 6}, {2, 6}}},
      {"........ ........ ..x..... ........ ........ ........ ........ ........",
       {2, 2},
       {{3, 3}, {1, 3}}},
      {"........ ........ ........ ........ ........ ........ ........ .......o", {7, 7}, {{6, 6}}},
  };
  // The targets are compared as vectors, so the order of directions counts too: right before left,
  // and the king's upper squares before its lower ones.
  for (const auto& [rows, from, targets] : cases) {
    EXPECT_EQ(SimpleMoves(Picture(rows), from), targets) << rows;
  }
}

TEST(CheckersRules, MenCaptureForwardAndKingsFromAfarOntoTheSquareBehind) {
  const std::tuple<const char*, Cell, Cells> cases[] = {
      // Forward only: the man behind is safe.
      {"........ ........ ........ ........ ....x... ...o.... ..x..... ........", {3, 5}, {{5, 3}}},
      // Three empty squares, then the square right behind, and no further.
      {"........ ........ ........ ........ ....x... ........ ........ .O......", {1, 7}, {{5, 3}}},
      // An own piece first, two in a row, or the edge behind: nothing.
      {"........ ........ ........ ........ ....x... ........ ..o..... .O......", {1, 7}, {}},
      {"........ ........ ........ ........ ....x... ...x.... ........ .O......", {1, 7}, {}},
      {"x....... .O...... ........ ........ ........ ........ ........ ........", {1, 1}, {}},
      // One target a direction, in the king's order.
      {"........ .....o.. ........ ...X.... ..o.o... ........ ........ ........",
       {3, 3},
       {{6, 0}, {1, 5}, {5, 5}}},
  };
  // In the last case the king on (3, 3) slides over (4, 2), takes (5, 1) and lands on (6, 0). Its
  // lower left comes before its lower right, unlike in the plain steps of the human's king above.
  for (const auto& [rows, from, targets] : cases) {
    EXPECT_EQ(Captures(Picture(rows), from), targets) << rows;
  }
}

TEST(CheckersRules, ACaptureIsCompulsoryButAnyCaptureWill) {
  const MatchState state(
      Picture("x....... ........ ........ ........ ..x...x. .o...o.. ........ ...o...."),
      Side::Human);
  // The men on (1, 5) and (5, 5) can each capture, so the one on (3, 7) may not use its free steps
  // to (2, 6) and (4, 6).
  EXPECT_TRUE(state.MustCapture());
  EXPECT_EQ(state.TargetsOf({1, 5}), (Cells{{3, 3}}));
  EXPECT_EQ(state.TargetsOf({5, 5}), (Cells{{7, 3}}));
  EXPECT_TRUE(state.TargetsOf({3, 7}).empty());
  EXPECT_EQ(state.LegalMoves().size(), 2u) << "no plain step is left";
}

TEST(CheckersRules, ASequenceGoesOnWithTheSamePieceAndItsDistantCaptures) {
  MatchState state(
      Picture("x....... ........ ........ ........ ........ ...x...o ......x. .O......"),
      Side::Human);
  ASSERT_EQ(state.TargetsOf({1, 7}), (Cells{{4, 4}}));
  const int captured = state.CapturedBy(Side::Human);
  const MoveResult first = state.Play({{1, 7}, {4, 4}});
  EXPECT_EQ(first.captured, (Cell{3, 5}));
  ASSERT_TRUE(first.continues);
  EXPECT_EQ(state.Continuing(), (Cell{4, 4}));
  EXPECT_EQ(state.TargetsOf({4, 4}), (Cells{{7, 7}})) << "one empty square before the piece";
  EXPECT_TRUE(state.TargetsOf({7, 5}).empty()) << "no other piece during a sequence";
  EXPECT_EQ(state.LegalMoves(), (std::vector<Move>{{{4, 4}, {7, 7}}}));

  EXPECT_FALSE(state.Play({{4, 4}, {7, 7}}).continues);
  state.EndTurn();
  EXPECT_EQ(state.Turn(), Side::Computer);
  EXPECT_EQ(state.CapturedBy(Side::Human), captured + 2);
  EXPECT_EQ(state.PiecesOf(Side::Human).back(), (Cell{7, 7})) << "a moved piece goes last";
  EXPECT_EQ(state.Broken(), "");
}

TEST(CheckersRules, AManCrownedByACaptureStopsThere) {
  MatchState state(
      Picture("........ .x...... ..o..... ...x.... ........ ........ ........ .......x"),
      Side::Human);
  // The jump clears (1, 1) and empties (2, 2), so a king on (0, 0) would have an open line to (3,
  // 3) and a free square behind it. Crowning ends the sequence all the same.
  const MoveResult result = state.Play({{2, 2}, {0, 0}});
  EXPECT_TRUE(result.crowned);
  EXPECT_FALSE(result.continues) << "as a king it could take the man on (3, 3)";
  EXPECT_TRUE((state.Squares()[{0, 0}].king));
}

TEST(CheckersRules, ASideThatCannotMoveLosesAtTheStartOfItsTurn) {
  const std::tuple<const char*, Side, Side> cases[] = {
      {"........ ........ ........ ........ ........ ........ x....... .o......", Side::Computer,
       Side::Human},
      {"........ ........ ........ ........ ........ ........ ........ .o......", Side::Computer,
       Side::Human},
      {"x.x.x... .o.o.... ........ ........ ........ ........ ........ ........", Side::Human,
       Side::Computer},
      {"........ ........ ........ ........ ........ ........ x....... .o......", Side::Human,
       Side::None},
  };
  // The winner is judged for the side to move, as soon as the state is built. In the first case
  // the man on (0, 6) is blocked by (1, 7), with no square behind it to land on; the last case is
  // the same board on the human's turn, and nobody has won.
  for (const auto& [rows, to_move, winner] : cases) {
    EXPECT_EQ(MatchState(Picture(rows), to_move).Winner(), winner) << rows;
  }
}

TEST(CheckersRules, ASnapshotBringsBackThePositionAndTheCounts) {
  MatchState state(
      Picture("........ ........ ........ ........ ..x..... .o...... X....... ........"),
      Side::Human);
  const TurnoDamas before = state.Snapshot();
  const Board start = state.Squares();
  EXPECT_EQ((before._casillas[{0, 6}]), 4);
  EXPECT_TRUE(before._puedoComer);
  state.Play({{1, 5}, {3, 3}});
  state.EndTurn();
  state.Restore(before);
  EXPECT_EQ(state.Squares(), start);
  EXPECT_EQ(state.CapturedBy(Side::Human), before._userPoints);
  EXPECT_EQ(state.Turn(), Side::Human);
  EXPECT_TRUE(state.MustCapture());
  // A restored list goes by columns, so (0, 6) comes before (2, 4); the lists of a new match go by
  // rows.
  EXPECT_EQ(state.PiecesOf(Side::Computer), (Cells{{0, 6}, {2, 4}})) << "column by column";
  EXPECT_EQ(state.Broken(), "");
}

}  // namespace
}  // namespace merivalo::checkers
