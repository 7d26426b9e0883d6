#include "games/bubble_shooter/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace merivalo::bubble_shooter {
namespace {

constexpr BubbleColors kBlue = BubbleColors::blue, kRed = BubbleColors::red;

// One character a cell from the left, '.' for an empty one; upper case is a star.
Honeycomb Picture(std::initializer_list<std::string_view> rows, int height = 10) {
  Honeycomb board(height);
  int row = 0;
  for (const std::string_view line : rows) {
    for (int column = 0; column < static_cast<int>(line.size()); ++column) {
      const char letter = line[column];
      if (letter == '.') continue;
      const bool star = letter >= 'A' && letter <= 'Z';
      board.Put(row, column, {BubbleColorOf(letter), star ? Special::Star : Special::None});
    }
    ++row;
  }
  return board;
}

std::string Rows(const Honeycomb& board, int rows) {
  std::string out;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < board.RowWidth(row); ++column) {
      const auto& bubble = board.Spot(board.SpotAt(row, column)).bubble;
      out += bubble ? "byprgw"[static_cast<int>(bubble->color)] : '.';
    }
    out += '/';
  }
  return out;
}

// Every cell is linked to exactly the cells that touch it, whatever rows were added since.
TEST(BubbleShooterRules, LinksFollowTheHoneycombAsRowsAreAdded) {
  Honeycomb board(8);
  Rng rng(4);
  for (int added = 0; added <= 3; ++added) {
    SCOPED_TRACE(added);
    EXPECT_EQ(board.RowWidth(0), added % 2 == 0 ? kColumns : kNarrow);
    for (int id = 0; id < board.SpotCount(); ++id) {
      std::set<int> touching;
      for (int other = 0; other < board.SpotCount(); ++other) {
        const float distance = (board.Center(other) - board.Center(id)).Length();
        if (other != id && distance < 1.01f) touching.insert(other);
      }
      std::set<int> linked;
      for (const int next : board.Spot(id).ady) {
        if (next != kNoSpot) linked.insert(next);
      }
      ASSERT_EQ(linked, touching) << "row " << board.Spot(id).row << " column "
                                  << board.Spot(id).column;
    }
    board.AddRow(rng);
  }
  EXPECT_EQ(board.Rows(), 12);
  EXPECT_EQ(board.RowsAdded(), 4);
}

TEST(BubbleShooterRules, TheStartFillsTheFirstFortySlotsAndANarrowRowHasNoTenthCell) {
  Honeycomb board(12);
  Rng rng(7);
  board.FillStart(rng);
  EXPECT_EQ(board.SpotAt(1, 9), kNoSpot);
  EXPECT_EQ(board.LowestFilledRow(), 3);
  int filled = 0;
  for (int id = 0; id < board.SpotCount(); ++id) filled += board.Spot(id).bubble.has_value();
  EXPECT_EQ(filled, 38);
  std::set<BubbleColors> colors;
  for (int id = 0; id < board.SpotCount(); ++id) {
    if (board.Spot(id).bubble) colors.insert(board.Spot(id).bubble->color);
  }
  EXPECT_EQ(colors.size(), static_cast<size_t>(kColorCount));
}

TEST(BubbleShooterRules, GroupsOfThreePopAndWhatHangsFromNothingDrops) {
  struct Case {
    const char* name;
    std::initializer_list<std::string_view> rows;
    int row, column;
    std::string after;
    int points;
    int drop_tests;
  };
  const Case cases[] = {
      {"a pair stays", {"gg........"}, 0, 2, "ggr......./", 0, 0},
      {"a triangle", {"grr.......", "b........"}, 1, 1, "g........./b......../", 30, 1},
      {"two pairs joined", {"rr.rr....."}, 0, 2, "........../", 50, 1},
      {"five held up",
       {"bbbgg.....", "..rr.....", ".yyyy.....", "...y....."},
       1,
       1,
       "bbbgg...../........./........../........./",
       30 + 5 * 20,
       1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Honeycomb board = Picture(each.rows);
    const Outcome outcome = board.Stick(board.SpotAt(each.row, each.column), {kRed});
    EXPECT_EQ(outcome.points, each.points);
    EXPECT_EQ(board.Score(), each.points);
    EXPECT_EQ(outcome.drop_tests, each.drop_tests);
    EXPECT_EQ(Rows(board, static_cast<int>(each.rows.size())), each.after);
  }
}

TEST(BubbleShooterRules, AStarPopsItsColourEverywhereWithoutSettingOffOtherSpecials) {
  Honeycomb board = Picture({"rRb...r.rg", "r.....r.."});
  const int bomb = board.SpotAt(0, 8);
  board.Put(0, 8, {kRed, Special::Bomb});
  const Outcome outcome = board.Stick(board.SpotAt(1, 1), {kRed});
  // The group of four, then the star's three, a bomb among them that does not go off.
  EXPECT_TRUE(outcome.star);
  EXPECT_FALSE(outcome.bomb);
  EXPECT_EQ(outcome.popped.size(), 7u);
  EXPECT_EQ(outcome.points, 70);
  EXPECT_EQ(outcome.drop_tests, 2) << "the star's pops are tested again";
  EXPECT_FALSE(board.Spot(bomb).bubble);
  EXPECT_EQ(Rows(board, 2), "..b......g/........./");
}

TEST(BubbleShooterRules, ABombClearsTwoStepsAroundItAndOnlyTheLastOfAGroupFires) {
  // At the left edge: the cells within two steps that exist, and no more.
  Honeycomb board = Picture({"yyyyyyyyyy", "ggggggggg", "yyyyyyyyyy", "ggggggggg"});
  board.Put(0, 0, {kBlue, Special::Bomb});
  board.Put(1, 0, {kBlue});
  const Outcome outcome = board.Stick(board.SpotAt(0, 1), {kBlue});
  EXPECT_TRUE(outcome.bomb);
  EXPECT_EQ(Rows(board, 4), "...yyyyyyy/..ggggggg/..yyyyyyyy/ggggggggg/");
  // 3 of the group and 4 of the blast; the rest still hangs.
  EXPECT_EQ(outcome.points, 30 + 4 * 10);
  EXPECT_EQ(outcome.drop_tests, 2) << "the blast is tested again";

  Honeycomb two = Picture({"bb.y.....y", "y........"});
  two.Put(0, 0, {kBlue, Special::Bomb});
  two.Put(0, 1, {kBlue, Special::Bomb});
  two.Stick(two.SpotAt(0, 2), {kBlue});
  // The group is found from column 2 leftwards, so the bomb of column 0 is the last, and only it
  // goes off: the one of column 1 would have reached the yellow of column 3.
  EXPECT_EQ(Rows(two, 2), "...y.....y/........./");
}

TEST(BubbleShooterRules, TheCleanTakesFourRowsFromTheLowestBubbleUpWithoutPoints) {
  Honeycomb board = Picture({"rrrrrrrrrr", "gggg....."}, 10);
  const std::vector<Popped> cleaned = board.Clean();
  EXPECT_EQ(cleaned.size(), 14u);
  EXPECT_EQ(board.LowestFilledRow(), -1);
  EXPECT_EQ(board.Score(), 0);

  Honeycomb tall = Picture({"rrrrrrrrrr", ".........", "..........", "ggggggggg", ".r........"});
  tall.Clean();
  // From the lowest bubble on, and three more rows, empty ones too: the top row stays.
  EXPECT_EQ(Rows(tall, 5), "rrrrrrrrrr/........./........../........./........../");
}

TEST(BubbleShooterRules, TheGunTakesOnlyColoursThatAreLeft) {
  Rng rng(11);
  EXPECT_EQ(Honeycomb(4).ValidColor(rng), kBlue);
  const Honeycomb board = Picture({"rbrb......", "b.r......"});
  std::set<BubbleColors> seen;
  for (int draw = 0; draw < 100; ++draw) seen.insert(board.ValidColor(rng));
  EXPECT_EQ(seen, (std::set{kBlue, kRed}));
}

TEST(BubbleShooterRules, AShotWithNoCellOfItsOwnTakesTheNearestThatQualifies) {
  const Honeycomb board = Picture({"rrrrrrrrrr", "g........"});
  // Beside the green one, below the reds, and any empty top cell: these qualify.
  EXPECT_TRUE(board.Qualifies(board.SpotAt(1, 1)));
  EXPECT_TRUE(board.Qualifies(board.SpotAt(2, 0)));
  EXPECT_FALSE(board.Qualifies(board.SpotAt(2, 3)));
  EXPECT_FALSE(board.Qualifies(board.SpotAt(0, 0)));
  EXPECT_EQ(board.NearestQualifying(board.Center(board.SpotAt(3, 4))), board.SpotAt(1, 4));
  EXPECT_EQ(board.NearestQualifying(board.Center(board.SpotAt(3, 0))), board.SpotAt(2, 0));
  Honeycomb full = Picture({"rrrrrrrrrr", "ggggggggg"}, 2);
  EXPECT_FALSE(full.NearestQualifying({0, -1}));
}

TEST(BubbleShooterRules, SpecialsAreThreeStarsAndSixBombsInAHundred) {
  Rng rng(5);
  int stars = 0, bombs = 0;
  constexpr int kDraws = 20000;
  for (int draw = 0; draw < kDraws; ++draw) {
    const Special special = DrawSpecial(rng);
    stars += special == Special::Star;
    bombs += special == Special::Bomb;
  }
  EXPECT_NEAR(stars, kDraws * 0.03, kDraws * 0.006);
  EXPECT_NEAR(bombs, kDraws * 0.06, kDraws * 0.008);
}

}  // namespace
}  // namespace merivalo::bubble_shooter
