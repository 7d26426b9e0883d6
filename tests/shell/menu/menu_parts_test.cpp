/*
 * Tests parts of the menu on bare objects, without the menu scene: the ripple that removes tiles,
 * the stored and the remote order of games, and the scroller that snaps to a section. Helpers add
 * numbered children and read the outcome back as text. Matching a remote order is a plain
 * function, so its tests use no fixture.
 */
#include "engine/core/camera.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "shell/menu/game_list_order.h"
#include "shell/menu/grid_animation.h"
#include "shell/menu/remote_order.h"
#include "shell/menu/section_scroller.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

class MenuPartsTest : public EngineTest {
 protected:
  static std::vector<Object*> AddChildren(Object& parent, int count, Vec2 size = {}) {
    for (int i = 0; i < count; ++i) parent.Child(std::to_string(i)).Sized(size);
    return parent.Children();
  }

  static GridAnimation& AddGrid(GridOptions options, int tiles) {
    Object& grid = Root().Child("Grid");
    grid.Add<GridLayout>(options);
    AddChildren(grid, tiles);
    return grid.Add<GridAnimation>();
  }

  // '#' for a whole tile, '.' for one that has gone.
  static std::string Picture(const GridAnimation& grid) {
    std::string picture;
    for (const Object* tile : grid.object().Children()) picture += tile->scale.x > 0 ? '#' : '.';
    return picture;
  }

  // The order that GameListOrder gives four buttons.
  std::string OrderedList() {
    Object& list = Root().Child("List");
    list.Add<GameListOrder>(AddChildren(list, 4));
    Step();
    std::string order;
    for (const Object* button : list.Children()) order += '#' + button->name;
    return order.substr(1);
  }
};

TEST_F(MenuPartsTest, TheRippleSpreadsRingByRingOverTheFullRows) {
  GridAnimation& grid = AddGrid({.columns = 4}, 14);
  grid._timeInterval = 1;
  int ended = 0;
  // Tile 5 is in row 1, column 1. With 1 s between rings, after 1.5 s it and its direct neighbours
  // 1, 4, 6 and 9 have gone. The farthest tiles of the full rows, 3 and 11, are three steps away
  // and have gone by 3.5 s. The last two tiles make no full row and stay.
  grid.Play(5, false, Action::Unowned([&ended] { ++ended; }));
  Run(1.5f);
  EXPECT_EQ(Picture(grid),
            "#.##"
            "...#"
            "#.##"
            "##");
  EXPECT_EQ(ended, 0);
  Run(2);
  EXPECT_EQ(Picture(grid),
            "...."
            "...."
            "...."
            "##");
  EXPECT_EQ(ended, 1);
}

TEST_F(MenuPartsTest, TheRippleEndsInAnyGrid) {
  for (const GridOptions options : {GridOptions{.columns = 3}, {.rows = 2}, {.cell = {10, 10}}}) {
    GridAnimation& grid = AddGrid(options, 2);
    bool ended = false;
    // The second ripple starts right after the first and must still reach its end. In three
    // columns two tiles fill no row, yet the tile it starts from must go.
    grid.Play(0, true, {});
    grid.Play(1, false, Action::Unowned([&ended] { ended = true; }));
    Run(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Picture(grid).back(), '.');
  }
}

TEST_F(MenuPartsTest, AStoredListOrderIsKeptAndADamagedOneDrawnAnew) {
  Prefs().SetString("GameOrder", "2#0#3#1");
  EXPECT_EQ(OrderedList(), "2#0#3#1");
  // Among them are a list too short, 4 and -2 out of range, x that is no number, and a number too
  // large for an int.
  for (const char* damaged : {"", "0#1", "0#1#2#4", "0#1#-2#3", "0#1#x#3", "0#1#2#99999999999"}) {
    Prefs().SetString("GameOrder", damaged);
    const std::string order = OrderedList();
    EXPECT_EQ(Prefs().GetString("GameOrder"), order) << damaged;
  }
}

TEST_F(MenuPartsTest, TheScrollerRestsOnTheSectionAskedForLast) {
  auto& view = Root().Child("Sections").Stretch().Add<ScrollView>(Axis::Horizontal);
  view.Content().Add<HorizontalLayout>(LayoutOptions{.fit_width = true});
  const std::vector<Object*> sections = AddChildren(view.Content(), 3, Camera::CanvasSize());
  auto& scroller = view.object().Add<Ctrl_ScrollHorizontal>(view, sections);
  Run(2);
  EXPECT_NEAR(sections[1]->WorldPosition().x, 0, 0.01);

  scroller.SnapTo(*sections[0]);
  Run(0.3f);
  // Comes 0.3 s after the first snap and must win over it.
  scroller.SnapTo(*sections[2]);
  Run(3);
  EXPECT_NEAR(sections[2]->WorldPosition().x, 0, 0.01);

  view.SetOffset(150);
  view.OnDragEnd({});
  Run(1);
  EXPECT_NEAR(sections[0]->WorldPosition().x, 0, 0.01);
}

TEST(RemoteOrder, TheFirstLineThatNamesATileInAnyCasePlacesItAndBlankLinesKeepTheirPlace) {
  const LogCapture log;
  const std::vector<std::string> names{"Snake", "Sos", "Tic Tac Toe", "Ñandú"};
  const struct {
    const char* order;
    std::vector<OrderedTile> placed;
    int unknown_logged;
  } cases[] = {
      {"", {}, 0},
      {"sos\n\n\nSNAKE", {{0, 1}, {3, 0}}, 0},
      {"tic tac toe\nnobody\nsos\nTIC TAC TOE\nñANDÚ", {{0, 2}, {2, 1}, {4, 3}}, 1},
      {"snake\nsnakes\nsnake game\n", {{0, 0}}, 1},
  };
  for (const auto& [order, placed, unknown_logged] : cases) {
    // The log runs on through the cases, so each looks only at what it added.
    const int before = log.Count("names no game");
    EXPECT_EQ(MatchOrder(order, names), placed) << order;
    EXPECT_EQ(log.Count("names no game") - before, unknown_logged) << order;
  }
  EXPECT_EQ(log.Count("names no game in position 1, nor in 1 more"), 1);
}

// A megabyte from outside: it is read no further than its first names, and logged only once.
TEST(RemoteOrder, AHugeOrderIsReadOnlyAsFarAsItCanMatter) {
  const LogCapture log;
  std::string order = "nobody\n";
  while (order.size() < (1 << 20)) order += "no such game\n\n\nsnake\n";
  order += "sos";
  const std::vector<std::string> names{"Snake", "Sos"};
  EXPECT_EQ(MatchOrder(order, names), (std::vector<OrderedTile>{{4, 0}}));
  EXPECT_EQ(log.Count("names no game in position 0, nor in 512 more"), 1);
  EXPECT_EQ(log.Count("no further than its first 1024 names"), 1);
}

}  // namespace
}  // namespace merivalo
