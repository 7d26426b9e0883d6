/*
 * Pins down the domino drawing helpers (pip slots, pip colours, hand scale, page text) by calling
 * them directly with literal inputs, with no game started.
 */
#include <gtest/gtest.h>

#include "games/dominoes/table_view.h"
#include "games/dominoes/themes.h"
#include "games/dominoes/windows.h"

namespace merivalo::dominoes {
namespace {

TEST(DominoFaces, ShowTheUsualPipsAndNoneForABlank) {
  const struct {
    int value;
    // Slot 3 is the centre pip, lit for 1, 3 and 5. The value 7, past the highest face, gives no
    // pips, like a blank.
    std::array<bool, 7> slots;
  } cases[] = {{0, {}},
               {1, {0, 0, 0, 1, 0, 0, 0}},
               {2, {1, 0, 0, 0, 0, 0, 1}},
               {3, {1, 0, 0, 1, 0, 0, 1}},
               {4, {1, 1, 0, 0, 0, 1, 1}},
               {5, {1, 1, 0, 1, 0, 1, 1}},
               {6, {1, 1, 1, 0, 1, 1, 1}},
               {7, {}}};
  for (const auto& c : cases) EXPECT_EQ(GetValuePointsSettings(c.value), c.slots) << c.value;
}

TEST(DominoFaces, TheColouredSetGivesEachValueItsColourAndTheDarkSetsLightPips) {
  std::vector<Color> colours;
  for (int value = 1; value <= 6; ++value) {
    const Color colour = GetDotColor(value, kColouredTheme);
    EXPECT_EQ(std::ranges::count(colours, colour), 0) << value;
    colours.push_back(colour);
  }
  for (const int dark : {5, 6, 7}) EXPECT_EQ(GetDotColor(3, dark), kWhite);
  EXPECT_EQ(GetDotColor(3, 0), GetDotColor(5, 1));
  EXPECT_NE(GetDotColor(3, 0), kWhite);
}

TEST(DominoHands, FitTheirBandByTheirCount) {
  const struct {
    int count;
    Vec2 room;
    // The tighter side decides: 7 tiles in {1520, 300} could reach 2 by width but get 300 / 200 =
    // 1.5. An empty hand is measured as seven tiles, 380 / 760 = 0.5.
    float row, scale;
  } cases[] = {{1, {300, 100}, 200, 0.5f},  {1, {50, 400}, 200, 0.5f},  {7, {760, 400}, 200, 1},
               {7, {1520, 300}, 200, 1.5f}, {0, {380, 400}, 200, 0.5f}, {8, {870, 50}, 50, 1},
               {8, {435, 400}, 200, 0.5f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(HandScaleFor(c.count, c.room, c.row), c.scale) << c.count;
  }
}

TEST(DominoPages, MakeEachBreakABlankLine) {
  EXPECT_EQ(PageText("Lay a tile.<br>Tap it."), "Lay a tile.\n\nTap it.");
  // Breaks in a row are not merged: each gives its own two newlines.
  EXPECT_EQ(PageText("<br><br>"), "\n\n\n\n");
  EXPECT_EQ(PageText("No break"), "No break");
}

}  // namespace
}  // namespace merivalo::dominoes
