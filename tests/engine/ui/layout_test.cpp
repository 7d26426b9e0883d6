/*
 * Lays out children in lines, grids and fit boxes and compares their world rectangles, with y
 * pointing up. The fixture's box is 100 by 60 around the origin, so its left edge is at -50 and
 * its top at 30. A changed layout settles during Step, while Rebuild places the children at once.
 */
#include "engine/ui/layout.h"

#include "engine/core/camera.h"
#include "engine/ui/fit_box.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

class LayoutTest : public EngineTest {
 protected:
  static void Fill(Object& parent, int count, Vec2 size = {20, 10}) {
    for (int i = 0; i < count; ++i) parent.Child("Item").Sized(size);
  }
  Rect Item(int index) const { return box.Children()[index]->WorldRect(); }

  Object& box = Root().Child("Box").Sized(100, 60);
};

TEST_F(LayoutTest, ALineAlignsPadsExpandsAndSkipsInactiveChildren) {
  auto& row = box.Add<HorizontalLayout>(
      LayoutOptions{.spacing = 10, .padding = Insets::All(5), .align = anchor::kTopLeft});
  Fill(box, 3);
  box.Children()[1]->SetActive(false);
  box.Children()[2]->Anchor(anchor::kBottomRight);
  Step();
  EXPECT_EQ(Item(0), (Rect{{-45, 15}, {-25, 25}}));
  EXPECT_EQ(Item(2), (Rect{{-15, 15}, {5, 25}}));

  // Padding leaves 90, and one gap of 10 leaves 80 for two active children, so each is 40 wide and
  // the last runs from 5 to 45.
  row.options.expand_width = row.options.expand_height = true;
  Step();
  EXPECT_EQ(Item(2), (Rect{{5, -25}, {45, 25}}));
}

TEST_F(LayoutTest, NestedLayoutsSettleBeforeTheFirstFrameIsDrawn) {
  box.Add<VerticalLayout>(LayoutOptions{.spacing = 4, .expand_width = true, .fit_height = true});
  for (int i = 0; i < 2; ++i) {
    Object& grid = box.Child("Grid");
    grid.Add<GridLayout>(GridOptions{.cell = {30, 20}, .spacing = {5, 2}, .fit_height = true});
    Fill(grid, 4);
  }
  Step();
  // Three cells of 30 with two gaps of 5 just fill 100, so four items need two rows: 2 * 20 + 2 =
  // 42 per grid, and 42 + 4 + 42 = 88.
  EXPECT_EQ(box.Size(), Vec2(100, 88));
  EXPECT_EQ(box.Children()[1]->Children()[3]->WorldRect(), (Rect{{-50, -44}, {-20, -24}}));
}

TEST_F(LayoutTest, AGridFixesColumnsOrRowsAndStartsInAnyCorner) {
  const std::pair<GridOptions, Vec2> second_cells[] = {
      {{.cell = {10, 10}, .columns = 2}, {5, 10}},
      {{.cell = {10, 10}, .rows = 2}, {0, 5}},
      {{.cell = {10, 10}, .columns = 2, .start = anchor::kBottomRight}, {-5, -10}},
      {{.cell = {200, 10}}, {0, 15}},
  };
  auto& grid = box.Add<GridLayout>(GridOptions{});
  grid.Rebuild();
  Fill(box, 6);
  // A cell wider than the box still gets one column.
  for (const auto& [options, center] : second_cells) {
    grid.options = options;
    grid.Rebuild();
    EXPECT_EQ(Item(1), Rect::Around(center, options.cell));
  }
}

TEST_F(LayoutTest, AMovedChildIsLeftAloneUntilSomethingChanges) {
  auto& column = box.Add<VerticalLayout>();
  Fill(box, 3);
  Step();
  box.Children()[0]->At(77, 0);
  Step();
  EXPECT_EQ(Item(0).Center(), Vec2(77, 0));
  box.Children()[2]->Destroy();
  Step();
  EXPECT_EQ(Item(0).Center(), Vec2(0, 5));

  column.SetEnabled(false);
  box.Children()[1]->Destroy();
  Step();
  // A new layout would centre the lone child at 0.
  EXPECT_EQ(Item(0).Center(), Vec2(0, 5));
}

TEST_F(LayoutTest, AFitBoxFitsAtOnceAndAfterAResize) {
  Object& board = Root().Child("Board");
  board.Add<FitBox>(Vec2{100, 300}, anchor::kTopLeft, 2);
  EXPECT_EQ(board.WorldRect(), (Rect{{-180, -240}, {20, 360}}));
  Camera::SetScreenSize({1200, 1600});
  Step();
  // The height now limits the scale: 480 / 300 = 1.6, below the cap of 2, so the right edge is
  // -180 + 160 = -20.
  EXPECT_LT(Distance(board.WorldRect().max, {-20, 240}), 0.01f);
  EXPECT_EQ(board.Size(), Vec2(100, 300));
}

}  // namespace
}  // namespace merivalo
