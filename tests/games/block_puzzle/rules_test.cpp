/*
 * Checks the block puzzle's rules directly, with no match running. Shapes and several boards are
 * written as text, rows from the top with a slash between them. FullBut turns such a text round,
 * so that its 1s become the only free cells. Fixed seeds keep the random draws repeatable.
 */
#include "games/block_puzzle/rules.h"

#include <gtest/gtest.h>

namespace merivalo::block_puzzle {
namespace {

// A full board but for the cells of `holes`, from the top left.
Grid FullBut(std::string_view holes) { return ~GridOf(Version(holes).cells); }

TEST(BlockRules, AShapeFitsAroundBlocksButNeverOverTheEdge) {
  // The holes are (9,0), (8,1), (9,1) and (0,2). In a flat index (0,2) follows (9,1), so a fit
  // that ran over the right edge would wrongly let 10/11 and 111 in.
  const Grid taken = FullBut("0000000001/0000000011/1000000000");
  EXPECT_EQ(CanBePLaced(taken, {"01/11"}), (Cells{{9, 0}, {8, 1}, {9, 1}}));
  EXPECT_EQ(CanBePLaced(taken, {"1"}), (Cells{{9, 0}}));
  EXPECT_FALSE(CanBePLaced(taken, {"10/11"}));
  EXPECT_FALSE(CanBePLaced(taken, {"111"}));
  EXPECT_TRUE(CanBePlacedInSquare({}, {"1/1/1/1/1"}, {9, 5}));
  EXPECT_FALSE(CanBePlacedInSquare({}, {"1/1/1/1/1"}, {9, 6}));
}

TEST(BlockRules, CrossingLinesBothCountAndTheBonusGrows) {
  Grid blocks = GridOf(Lines{{2, 7}, {4}}.Squares());
  blocks.reset(kBoard.IndexOf({0, 7}));
  const Lines full = FullLines(blocks);
  EXPECT_EQ(full.rows, std::vector{2});
  EXPECT_EQ(full.cols, std::vector{4});

  const int bonuses[] = {0, 10, 30, 60, 100, 150, 210};
  for (int lines = 0; lines <= 6; ++lines) EXPECT_EQ(LineBonus(lines), bonuses[lines]);
}

TEST(BlockRules, ANewChanceDealsTheLargestPiecesThatFitSideBySide) {
  const auto deal = [](const Grid& blocks) {
    Rng rng(1);
    std::vector<Version> shapes;
    for (const Piece& piece : DealPieces(CreatePieces(), kTraySize, true, blocks, rng)) {
      shapes.push_back(piece.GetSquares());
    }
    return shapes;
  };
  EXPECT_EQ(deal({}), (std::vector<Version>{{"111/111/111"}, {"001/001/111"}, {"100/100/111"}}));
  EXPECT_EQ(deal(FullBut("1101101/11")), (std::vector<Version>{{"11/11"}, {"11"}, {"1"}}));
  EXPECT_EQ(deal(FullBut("0")).size(), 3u);
}

TEST(BlockRules, TheTrayCentresItsPiecesOneCellApart) {
  const std::vector<Version> shapes{{"1/1"}, {"111"}, {"11"}};
  struct Case {
    Vec2 room;
    bool adaptive;
    float cell;
  };
  // Fixed cells allow for three pieces five wide and two gaps: 170 / 17 = 10, or 60 / 5 = 12 by
  // height. Adaptive ones measure these shapes, 8 wide with gaps and 2 tall: 160 / 8 = 20, 50 / 2
  // = 25, then the limit of 30.
  const Case cases[] = {{{170, 100}, false, 10},
                        {{340, 60}, false, 12},
                        {{160, 100}, true, 20},
                        {{340, 50}, true, 25},
                        {{340, 100}, true, 30}};
  for (const auto& [room, adaptive, cell] : cases) {
    const std::vector<TargetInfo> targets = LayOutTray(shapes, room, 30, adaptive);
    EXPECT_FLOAT_EQ(targets[0].blockSize_, cell);
    EXPECT_FLOAT_EQ(targets[0].xPosition_, -3.5f * cell);
    EXPECT_FLOAT_EQ(targets[1].xPosition_, -0.5f * cell);
    EXPECT_FLOAT_EQ(targets[2].xPosition_, 3 * cell);
  }
}

TEST(BlockRules, LightningPicksARowFirst) {
  Rng rng(1);
  EXPECT_FALSE(PickLightningSquare({}, rng));
  // Drawing the row first gives the lone block about 500 of 1000 picks; an even draw among the ten
  // squares would give it about 100.
  const Grid candidates = GridOf(Version("1111111110/0000000001").cells);
  int on_the_lone_block = 0;
  for (int i = 0; i < 1000; ++i) {
    const Cell cell = *PickLightningSquare(candidates, rng);
    ASSERT_TRUE(candidates[kBoard.IndexOf(cell)]);
    on_the_lone_block += cell.row;
  }
  EXPECT_NEAR(on_the_lone_block, 500, 60);
}

}  // namespace
}  // namespace merivalo::block_puzzle
