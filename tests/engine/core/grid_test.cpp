#include "engine/core/grid.h"

#include <gtest/gtest.h>

namespace merivalo {
namespace {

constexpr GridShape kWide{.columns = 3, .rows = 2};

TEST(GridShape, NumbersItsCellsRowByRowAndEndsAtItsEdges) {
  EXPECT_EQ(kWide.Cells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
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

}  // namespace
}  // namespace merivalo
