/*
 * Runs the falling-blocks rules as plain functions on a well and a piece, with no scene and no
 * clock. A test draws a well with Bottom or starts from EmptyWell, calls rules that change the
 * well or the piece in place, and compares cells or whole wells. The magnet tests follow the order
 * of play: the blocks fall first, then the piece is lifted out of them. The queue tests draw from
 * fixed seeds, so a failure repeats.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/board_picture.h"
#include "games/falling_blocks/rules.h"

namespace merivalo::falling_blocks {
namespace {

constexpr int kI = 0, kO = 1, kT = 2;

// The bottom rows of the well, the top one first; '#' is a block.
Well Bottom(std::string_view picture) {
  const Grid<int> part = ReadBoard<int>(picture, [](char c) { return c == '#' ? 1 : 0; }, true);
  // Rows above the picture stay free. Its last line is row 0, so five lines fill rows 4 down to 0.
  Well well = EmptyWell();
  for (const Cell cell : part.Shape().Cells()) well[cell] = part[cell];
  return well;
}

// A set leaves the order of the cells out of the comparison.
std::set<std::pair<int, int>> CellsOf(const FallingPiece& piece) {
  std::set<std::pair<int, int>> cells;
  for (const Cell cell : piece.Cells()) cells.emplace(cell.column, cell.row);
  return cells;
}

// The table fits 1 plus a tenth of the rows, rounded half to even: 15 rows give 1.5, which rounds
// to 2, so level 3, and 25 give 2.5, which also rounds to 2. Rounding halves up would fail at 5,
// 25, 45 and 65.
TEST(FallingBlocksLevel, StepsAtSixFifteenTwentySixAndThirtyFiveRows) {
  for (const auto& [rows, level] : std::vector<std::pair<int, int>>{{0, 1},
                                                                    {5, 1},
                                                                    {6, 2},
                                                                    {14, 2},
                                                                    {15, 3},
                                                                    {25, 3},
                                                                    {26, 4},
                                                                    {34, 4},
                                                                    {35, 5},
                                                                    {45, 5},
                                                                    {46, 6},
                                                                    {55, 7},
                                                                    {65, 7},
                                                                    {66, 8}}) {
    EXPECT_EQ(Level(rows), level) << rows;
  }
}

TEST(FallingBlocksRotation, TurnsClockwiseAndKicksUpFirst) {
  // Flat on the floor, a T turned clockwise would reach below row 0: the up-kick saves it.
  FallingPiece t = FallingPiece::Of(kT, {4, 0});
  ASSERT_TRUE(Rotate(EmptyWell(), t));
  EXPECT_EQ(t.origin, (Cell{4, 1}));
  EXPECT_EQ(CellsOf(t), (std::set<std::pair<int, int>>{{4, 2}, {4, 1}, {4, 0}, {5, 1}}));

  // Upright against the right wall, an I turning flat reaches past it; up is blocked, so it
  // tries right, then left, and keeps the first that fits.
  FallingPiece i = FallingPiece::Of(kI, {9, 5});
  // A clockwise turn takes (x, y) to (y, -x), so these become (1, 0), (0, 0), (-1, 0) and (-2, 0).
  // From column 9 they would reach column 10; one step left they take 6 to 9.
  i.offsets = {Cell{0, 1}, {0, 0}, {0, -1}, {0, -2}};
  Well well = EmptyWell();
  for (const int column : {6, 7, 8}) well[{column, 6}] = 1;
  ASSERT_TRUE(Rotate(well, i));
  EXPECT_EQ(CellsOf(i), (std::set<std::pair<int, int>>{{6, 5}, {7, 5}, {8, 5}, {9, 5}}));
}

TEST(FallingBlocksRotation, KeepsItsPlaceWhenNoKickFitsAndTheSquareNeverTurns) {
  // The slot is five rows high, so the row that an up-kick would use, row 3, is walled in as well.
  const Well walls = Bottom(
      "###.######\n"
      "###.######\n"
      "###.######\n"
      "###.######\n"
      "###.######");
  FallingPiece i = FallingPiece::Of(kI, {3, 2});
  i.offsets = {Cell{0, 1}, {0, 0}, {0, -1}, {0, -2}};
  const FallingPiece before = i;
  EXPECT_FALSE(Rotate(walls, i));
  EXPECT_EQ(i.origin, before.origin);
  EXPECT_EQ(i.offsets, before.offsets);

  // Nothing is in the way here, so the refusal comes from the piece and not from a lack of room.
  FallingPiece o = FallingPiece::Of(kO, {4, 3});
  EXPECT_FALSE(Rotate(EmptyWell(), o));
  EXPECT_EQ(o.offsets, FallingPiece::Of(kO).offsets);
}

TEST(FallingBlocksWell, DistancesAndTheHardDrop) {
  Well well = EmptyWell();
  EXPECT_EQ(DistanceToBottom(well, {3, 6}), 6);
  well[{3, 2}] = 1;
  EXPECT_EQ(DistanceToBottom(well, {3, 6}), 3);
  // The distance is the cell's row less the row of the block below less one: 6 - 2 - 1 = 3 above,
  // and 2 - 2 - 1 = -1 for the taken cell itself.
  EXPECT_EQ(DistanceToBottom(well, {3, 2}), -1);

  FallingPiece t = FallingPiece::Of(kT);
  t.origin.row -= DropDistance(EmptyWell(), t);
  EXPECT_EQ(t.origin.row, 0);
}

TEST(FallingBlocksWell, FullRowsVanishAndWhatLayAboveComesDown) {
  Well well = Bottom(
      "...#......\n"
      "..........\n"
      "##########\n"
      "....#.....\n"
      "##########\n"
      "..#.......\n"
      "..........");
  well[{0, 0}] = 1;
  const std::vector<int> rows = FullRows(well);
  ASSERT_EQ(rows, (std::vector<int>{2, 4}));
  ClearRows(well, rows);
  // A row comes down by the number of full rows below it: row 6 by two, row 3 by one, rows 1 and 0
  // not at all. The empty row 5 moves as a row too, so gaps survive.
  EXPECT_EQ(well, Bottom("...#......\n"
                         "..........\n"
                         "....#.....\n"
                         "..#.......\n"
                         "#........."));
}

TEST(FallingBlocksMagnet, EveryColumnClosesItsHoles) {
  Well well = Bottom(
      ".....#....\n"
      "..........\n"
      "..........\n"
      "..........\n"
      "..#.......\n"
      "..#.......\n"
      "..........");
  well[{7, 0}] = 1;
  // Unlike a cleared row, the magnet moves each column by itself: column 2 goes from rows 2 and 1
  // to 1 and 0, column 5 from row 6 to 0.
  ApplyMagnet(well, MagnetCounts(well));
  EXPECT_EQ(well, Bottom("..#.......\n"
                         "..#..#.#.."));
}

// Blocks that fall into a piece tucked under an overhang must not share its cells: the piece goes
// up to the first place where it fits.
TEST(FallingBlocksMagnet, LiftsAPieceThatTheBlocksFellInto) {
  Well well = Bottom(
      "##########\n"
      "..........\n"
      "..........\n"
      "........##");
  FallingPiece o = FallingPiece::Of(kO, {0, 0});
  ASSERT_EQ(Overlaps(well, o), 0);
  // Columns 0 to 7 bring their block from row 3 down to row 0, where the piece lies; one step up
  // frees it.
  ApplyMagnet(well, MagnetCounts(well));
  ASSERT_GT(Overlaps(well, o), 0);
  EXPECT_TRUE(LiftClear(well, o));
  EXPECT_EQ(Overlaps(well, o), 0);
  EXPECT_EQ(o.origin, (Cell{0, 1}));
}

// A piece in a column full to the top has nowhere to go, and settling it loses no block.
TEST(FallingBlocksMagnet, APieceWithNoRoomAboveStaysAndTakesNoTakenCell) {
  Well well = EmptyWell();
  for (int row = 0; row < kWell.rows; ++row) well[{0, row}] = 1;
  FallingPiece o = FallingPiece::Of(kO, {0, 10});
  const Cell origin = o.origin;
  EXPECT_FALSE(LiftClear(well, o));
  EXPECT_EQ(o.origin, origin);
  // The piece still overlaps column 0 here, so settling must skip the cells already taken.
  Settle(well, o);
  for (int row = 0; row < kWell.rows; ++row) EXPECT_EQ((well[{0, row}]), 1) << row;
}

TEST(FallingBlocksQueue, ThreeDifferentPiecesAndAFirstPieceUnlikeThem) {
  Rng rng(7);
  for (int game = 0; game < 50; ++game) {
    PieceQueue queue;
    const int first = queue.Start(rng);
    // begin and end come from two calls, so Pieces has to hand out the same container each time.
    std::set<int> queued(queue.Pieces().begin(), queue.Pieces().end());
    ASSERT_EQ(queued.size(), 3u);
    ASSERT_FALSE(queued.contains(first));
    for (int piece = 0; piece < 20; ++piece) {
      queue.Next(rng);
      ASSERT_EQ(std::set<int>(queue.Pieces().begin(), queue.Pieces().end()).size(), 3u);
    }
  }
}

TEST(FallingBlocksQueue, WithNoCandidateItDrawsAmongThoseNotQueued) {
  const std::vector<PieceTemplate> unlikely(4, PieceTemplate{.probability = -1});
  Rng rng(3);
  std::set<int> drawn;
  // The exact set shows two things at once: queued pieces 0 and 2 stay out, and both of the others
  // turn up within 40 draws.
  for (int draw = 0; draw < 40; ++draw) drawn.insert(DrawPiece(unlikely, {0, 2}, rng));
  EXPECT_EQ(drawn, (std::set<int>{1, 3}));
}

}  // namespace
}  // namespace merivalo::falling_blocks
