/*
 * Pins down how a board numbers its cells, places them around its middle and walks across them,
 * and how a grid stores a value for each. Rows count downwards while y in points grows upwards, so
 * the first row has the highest y.
 */
#include "engine/core/grid.h"

#include <gtest/gtest.h>

namespace merivalo {
namespace {

constexpr GridShape kWide{.columns = 3, .rows = 2};

TEST(GridShape, NumbersItsCellsRowByRowAndEndsAtItsEdges) {
  EXPECT_EQ(kWide.Cells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
  // One full row of 3 and then 1 more cell: 1 * 3 + 1 = 4.
  EXPECT_EQ(kWide.IndexOf({1, 1}), 4);
  EXPECT_TRUE(kWide.Contains({2, 1}));
  for (const Cell outside : {Cell{3, 0}, Cell{0, 2}, step::kLeft, step::kUp}) {
    EXPECT_FALSE(kWide.Contains(outside));
  }
}

TEST(GridShape, LaysItsCellsAroundItsMiddleFromTheTopLeft) {
  EXPECT_EQ(kWide.CenterOf({0, 0}, 10), Vec2(-10, 5));
  EXPECT_EQ(kWide.CenterOf({2, 1}, 10), Vec2(10, -5));
}

TEST(GridShape, FindsTheCellUnderAPointAndNothingOffTheBoard) {
  for (const Cell cell : kWide.Cells())
    EXPECT_EQ(kWide.CellUnder(kWide.CenterOf(cell, 10), 10), cell);
  // With cells of 10 the board reaches from -15 to 15 across and from -10 to 10 upwards.
  EXPECT_EQ(kWide.CellUnder({-14.9f, 9.9f}, 10), (Cell{0, 0}));
  EXPECT_FALSE(kWide.CellUnder({-15.1f, 0}, 10));
  EXPECT_FALSE(kWide.CellUnder({0, 10.1f}, 10));
}

TEST(GridShape, WalksRaysAndLinesToTheEdgeAndKeepsNeighboursOnTheBoard) {
  constexpr GridShape square{4, 4};
  EXPECT_EQ(square.Ray({1, 1}, step::kDownRight), (std::vector<Cell>{{2, 2}, {3, 3}}));
  EXPECT_TRUE(square.Ray({0, 0}, step::kUp).empty());
  // A line counts its start and is cut at the edge, so 5 cells become 3; a ray leaves its start
  // out.
  EXPECT_EQ(square.Line({1, 0}, step::kRight, 5), (std::vector<Cell>{{1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(square.Neighbours({0, 0}), (std::vector<Cell>{{1, 0}, {0, 1}}));
  EXPECT_EQ(square.Neighbours({0, 0}, step::kEight).size(), 3);
  EXPECT_EQ(square.Neighbours({1, 1}, step::kEight).size(), 8);
}

TEST(Grid, HoldsAValueForEachCellAndCountsRuns) {
  Grid<char> grid(kWide, '.');
  grid[{1, 0}] = 'x';
  grid[{2, 0}] = 'x';
  EXPECT_EQ(grid.RunFrom({1, 0}, step::kRight, 'x'), 2);
  EXPECT_EQ(grid.Get({5, 5}, '?'), '?');
  EXPECT_THROW(grid.At({3, 0}), std::out_of_range);
  Grid<char> copy = grid;
  EXPECT_EQ(copy, grid);
  copy.Fill('.');
  EXPECT_NE(copy, grid);
}

}  // namespace
}  // namespace merivalo
