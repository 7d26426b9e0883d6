#include "games/dots_and_boxes/opponent.h"

#include <gtest/gtest.h>

#include "games/dots_and_boxes/board_picture.h"

namespace merivalo::dots_and_boxes {
namespace {

int Choose(const Board& board, int level, Rng& rng) {
  return ChooseLine(board, Consider(board, level), ProbFalloIA(level), rng);
}

// Three boxes in a row and no safe line. The left box can be taken through the line that it
// shares with the middle one, which then has one more free line, at its top; the right box has
// two free lines, so each of them gives it away.
const Board kTakeOrHandOut = Drawing({
    "+-+ + +",
    "|   |  ",
    "+-+-+-+",
});
constexpr int kShared = 7;  // vertical, between the left and the middle box
constexpr int kMiddleTop = 4;

TEST(DotsOpponent, CountsTheBoxesThatALineGivesAway) {
  const Board& board = kTakeOrHandOut;
  ASSERT_TRUE(board.ClosesBox(kShared));
  const int top[] = {kMiddleTop};
  const int right_side[] = {board.LineAt({true, {3, 0}})};
  // The shared line then takes the left and the middle box at once.
  EXPECT_EQ(NumCierresPotenciales(board, top), 2);
  EXPECT_EQ(NumCierresPotenciales(board, right_side), 3);
  EXPECT_EQ(CalcularMinCierresPotencialesDeSImulacion(board, {}), 2);
  const int taken[] = {kShared};
  EXPECT_EQ(CalcularMinCierresPotencialesDeSImulacion(board, taken), 2);
  EXPECT_EQ(CalcularMinCierresPotencialesDeSImulacion(Drawing({"+-+", "| |", "+-+"}), {}), -1);
}

TEST(DotsOpponent, TheTopLevelDeclinesABoxThatLeavesItNoBetterOff) {
  Rng rng(1);
  for (int attempt = 0; attempt < 20; ++attempt) {
    EXPECT_EQ(Choose(kTakeOrHandOut, 2, rng), kShared);
    // It hands out the two boxes on the left rather than open the right one after them.
    EXPECT_EQ(Choose(kTakeOrHandOut, 3, rng), kMiddleTop);
  }
  // Once taking a box lowers what it must give away, it takes it.
  const Board lone = Drawing({
      "+ + + +",
      "| |    ",
      "+-+-+-+",
  });
  EXPECT_TRUE(IAAceptaCerrarLinea(lone, lone.LineAt({false, {0, 1}}), 3));
}

TEST(DotsOpponent, WithoutMistakesItTakesABoxElseASafeLineElseTheSmallestGift) {
  const Board box_on_offer = Drawing({
      "+-+ + +",
      "|   |  ",
      "+-+ + +",
      "       ",
      "+ + + +",
  });
  const Board quiet = Drawing({
      "+-+ + +",
      "       ",
      "+ + + +",
  });
  Rng rng(2);
  for (int attempt = 0; attempt < 50; ++attempt) {
    for (const int level : {2, 3}) {
      EXPECT_TRUE(box_on_offer.ClosesBox(Choose(box_on_offer, level, rng))) << level;
      const int line = Choose(quiet, level, rng);
      EXPECT_FALSE(quiet.ClosesBox(line) || quiet.LetsOpponentClose(line)) << level;
    }
  }
}

TEST(DotsOpponent, AtTheLowestLevelItOftenMissesAndWithNoLineLeftItDrawsNothing) {
  const Board box_on_offer = Drawing({
      "+-+ + +",
      "|   |  ",
      "+-+-+-+",
  });
  Rng rng(3);
  int taken = 0;
  constexpr int kTries = 2000;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    taken += Choose(box_on_offer, 0, rng) == kShared;
  }
  // 0.4 from the first roll, and now and then a random line that happens to be it.
  EXPECT_GT(taken, kTries * 0.4);
  EXPECT_LT(taken, kTries * 0.6);

  const Board full = Drawing({"+-+", "| |", "+-+"});
  EXPECT_EQ(Choose(full, 0, rng), -1);
  EXPECT_EQ(Choose(full, 3, rng), -1);
}

TEST(DotsOpponent, ItsMistakesFallWithItsLevel) {
  EXPECT_FLOAT_EQ(ProbFalloIA(-1), 0.6f);
  EXPECT_FLOAT_EQ(ProbFalloIA(0), 0.6f);
  EXPECT_FLOAT_EQ(ProbFalloIA(1), 0.25f);
  EXPECT_FLOAT_EQ(ProbFalloIA(2), 0);
  EXPECT_FLOAT_EQ(ProbFalloIA(3), 0);
}

}  // namespace
}  // namespace merivalo::dots_and_boxes
