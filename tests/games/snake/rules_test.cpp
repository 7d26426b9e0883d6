/*
 * Drives the snake's rules cell by cell, without a scene. Go turns the snake, sets its next target
 * and glides there in frames of a sixtieth of a second, so walls are met when the target is chosen
 * and bites during the glide. The board has 13 columns and 20 rows, and the snake starts at column
 * 6, row 1, heading down.
 */
#include "games/snake/rules.h"

#include <gtest/gtest.h>

namespace merivalo::snake {
namespace {

using Snake = Ctrl_SnakeCasillaController;

constexpr float kFrame = 1.f / 60;

// Goes one cell for each letter of "LRUD". False on a crash.
bool Go(Snake& snake, std::string_view moves) {
  for (const char move : moves) {
    // The answer is ignored: a letter that repeats the heading is refused as a turn, and the snake
    // simply goes on.
    snake.Turn(move == 'L'   ? step::kLeft
               : move == 'R' ? step::kRight
               : move == 'U' ? step::kUp
                             : step::kDown);
    if (!snake.ActualizarObjetivo()) return false;
    while (!snake.Arrived()) {
      snake.Glide(kFrame);
      if (snake.BitesItself()) return false;
    }
  }
  return true;
}

TEST(SnakeRules, OnlyTheLastOfTheseMovesIsACrash) {
  // From column 6, six steps reach either side and the seventh leaves the board; from row 1, the
  // nineteenth step down does. DDDDDRUL closes a square of four cells, which a snake of size 4
  // cannot clear.
  const std::pair<int, std::string> runs[] = {
      {3, "DRUUU"},
      {3, "LLLLLLL"},
      {3, "RRRRRRR"},
      {3, std::string(19, 'D')},
      {4, "DDDDDRUL"},
      // Into the part of a long snake that is still coming in from above.
      {9, "RUL"},
  };
  for (const auto& [size, moves] : runs) {
    Snake snake(size);
    EXPECT_TRUE(Go(snake, moves.substr(0, moves.size() - 1))) << moves;
    EXPECT_FALSE(Go(snake, moves.substr(moves.size() - 1))) << moves;
  }
}

TEST(SnakeRules, FollowingTheTailRoundCornersIsSafeUntilTheSnakeGrows) {
  Snake snake(3);
  // RULD circles the same four cells three times, each step entering the cell that the tail is
  // leaving.
  ASSERT_TRUE(Go(snake, "DDDDRULDRULDRULD"));
  snake.AgrandarSerpiente();
  EXPECT_FALSE(Go(snake, "R"));
}

TEST(SnakeRules, OneTurnIsTakenForEachCellAndNeverAReversal) {
  Snake snake;
  EXPECT_FALSE(snake.Turn(step::kDown));
  EXPECT_FALSE(snake.Turn(step::kUp));
  EXPECT_TRUE(snake.Turn(step::kLeft));
  // Refused although up is no reversal of left: the turn for this cell has been taken, and the
  // next target frees it.
  EXPECT_FALSE(snake.Turn(step::kUp));
  snake.ActualizarObjetivo();
  EXPECT_EQ(snake.Head(), (Cell{5, 1}));
  EXPECT_FLOAT_EQ(snake.Angle(), 270);
  EXPECT_TRUE(snake.Turn(step::kUp));
}

TEST(SnakeRules, TheTailWaitsForANewSegment) {
  Snake snake;
  ASSERT_TRUE(Go(snake, "DDDD"));
  const Vec2 tail = snake.PointAt(snake.Length());
  snake.AgrandarSerpiente();
  ASSERT_TRUE(Go(snake, "D"));
  // The head goes from row 5 to row 6 while the tail end stays at row 2, which is why that cell is
  // still occupied.
  EXPECT_NEAR(Distance(snake.PointAt(snake.Length()), tail), 0, 0.01f);
  EXPECT_TRUE(snake.EstaCasillaOcupada({6, 2}));
  EXPECT_FALSE(snake.EstaCasillaOcupada({6, 1}));
}

TEST(SnakeRules, ABulgeEndsAtTheTailOrWhenItHasShrunk) {
  // The cells that it lasts; two seconds are about eight.
  const std::pair<int, int> lives[] = {{1, 0}, {3, 2}, {30, 8}};
  for (const auto& [size, cells] : lives) {
    Snake snake(size);
    snake.CrearTripaLlena();
    int lasted = 0;
    for (; !snake.Bulges().empty(); ++lasted) ASSERT_TRUE(Go(snake, "D"));
    // Frames rarely end exactly with a cell, so one cell either way is allowed, but a snake of
    // size 1 must lose its bulge at once.
    EXPECT_NEAR(lasted, cells, cells > 0 ? 1 : 0) << size;
  }
}

TEST(SnakeRules, AnItemTakesTheLastFreeCellAndAFullBoardNone) {
  // Down to the bottom right corner, then in rows to and fro up to the top right one.
  std::string sweep;
  for (int row = 0; row < numFilas; ++row) {
    sweep += std::string(numColumnas - 1, row % 2 == 0 ? 'L' : 'R') + "U";
  }
  // Drops the final U and the last step right, so the sweep stops at column 11 of the top row and
  // leaves only the corner free.
  sweep.resize(sweep.size() - 2);
  Snake snake;
  ASSERT_TRUE(Go(snake, std::string(6, 'R') + std::string(18, 'D')));
  // Three cells without growth bring the tail to the bottom right corner. Growing at each later
  // cell holds it there, so the whole path stays covered.
  ASSERT_TRUE(Go(snake, sweep.substr(0, 3)));
  for (const char& move : sweep.substr(3)) {
    snake.AgrandarSerpiente();
    ASSERT_TRUE(Go(snake, {&move, 1}));
  }
  Rng rng(1);
  EXPECT_EQ(GetRandomPosSinSnake(snake, rng), (Cell{12, 0}));
  snake.AgrandarSerpiente();
  ASSERT_TRUE(Go(snake, "R"));
  EXPECT_FALSE(GetRandomPosSinSnake(snake, rng));
}

TEST(SnakeRules, PizzasComeFromThreePointsOnAndLoseValue) {
  Rng rng(1);
  int early = 0, later = 0;
  for (int i = 0; i < 10'100; ++i) {
    early += DrawExtraItem(2, rng);
    later += DrawExtraItem(3, rng);
  }
  EXPECT_EQ(early, 0);
  // 2000 of 10,100 is 20 in 101; the margin of 130 is about three standard deviations.
  EXPECT_NEAR(later, 2000, 130);

  // The values fit 1 plus twenty times the share of six seconds left, rounded: 3 seconds give 1 +
  // 10 = 11. Halves go to the even number, so 2.5 becomes 2 and 7.5 becomes 8.
  const std::pair<float, int> values[] = {{6, 21}, {3, 11}, {0.75f, 3}, {2.25f, 9}, {0.01f, 1}};
  for (const auto& [seconds_left, points] : values) EXPECT_EQ(PizzaPoints(seconds_left), points);
}

}  // namespace
}  // namespace merivalo::snake
