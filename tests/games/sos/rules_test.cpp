#include "games/sos/rules.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "engine/core/board_picture.h"
#include "games/sos/opponent.h"

namespace merivalo::sos {
namespace {

// Rows from the top; S, O and . for an empty square. Row 0 of the game is the bottom one.
Board Picture(std::string_view rows) {
  return ReadBoard<Letter>(
      rows, [](char c) { return c == 'S'   ? Letter::S
                                : c == 'O' ? Letter::O
                                           : Letter::None; }, true,
      Letter::None);
}

TEST(SosRules, CountsEveryLineThroughTheLetterJustWritten) {
  const struct {
    const char* rows;
    Cell written;
    size_t lines;
  } cases[] = {
      {"SOS .O. ..S", {1, 2}, 1},  // an O between two S's in its row
      {"SOS OOO SOS", {1, 1}, 2},  // the middle O: both diagonals, not the O's
      {"S.. .O. ..S", {0, 2}, 1},  // an S that begins a diagonal
      {"SOS OOO SOS", {0, 0}, 3},  // a corner S: a row, a column and a diagonal
      {"SO. ... ...", {0, 2}, 0},  // short
      {"S.. .O. ..O", {0, 2}, 0},  // the end is no S
  };
  for (const auto& [rows, written, lines] : cases) {
    EXPECT_EQ(SosLinesThrough(Picture(rows), written).size(), lines) << rows;
  }
}

TEST(SosRules, StrokesFollowTheirLine) {
  EXPECT_EQ(StrokeDegrees({1, 0}), 0);
  EXPECT_EQ(StrokeDegrees({0, -1}), 90);
  EXPECT_EQ(StrokeDegrees({1, 1}), 45);
  EXPECT_EQ(StrokeDegrees({-1, -1}), 45);
  EXPECT_EQ(StrokeDegrees({1, -1}), -45);
}

TEST(SosRules, OffersALineThatLacksOneLetter) {
  EXPECT_EQ(LinesOffered(Picture("SO. ... ..."), {0, 2}), 1);  // "SO " along the row
  EXPECT_EQ(LinesOffered(Picture("S.S ... ..."), {0, 2}), 1);  // "S S"
  EXPECT_EQ(LinesOffered(Picture(".OS ... ..."), {2, 2}), 1);  // " OS" read from the S's end
  EXPECT_EQ(LinesOffered(Picture("O.. ... ..."), {0, 2}), 0);
}

TEST(SosOpponent, LevelZeroAlwaysPlaysAtRandomAndLevelNineTakesTheBiggestScore) {
  // An O in the middle completes both diagonals; one at the bottom only its row.
  const Board two = Picture("S.S ... S.S");
  Rng rng(5);
  int biggest = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const auto move = Ctrl_IASos(9).Choose(two, rng);
    biggest += move == Move{{1, 1}, Letter::O};
  }
  EXPECT_GE(biggest, 190) << "1 % random moves and 1 % overlooked cells at level 9";
  EXPECT_EQ(Ctrl_IASos(0).ProbRandom(), 100);
}

TEST(SosOpponent, WithoutAScoreItLeavesNothingToComplete) {
  const Board board = Picture("S.... ..... ..... ..... .....");
  Rng rng(8);
  for (int trial = 0; trial < 100; ++trial) {
    const auto move = Ctrl_IASos(10).IntentarNoRegalarSos(board, rng);
    ASSERT_TRUE(move);
    Board after = board;
    after[move->cell] = move->letter;
    EXPECT_EQ(LinesOffered(after, move->cell), 0);
  }
}

TEST(SosOpponent, EveryLevelHasItsPercentagesAndTenOverlooksNothing) {
  EXPECT_EQ(Ctrl_IASos(3).ProbRandom(), 40);
  EXPECT_EQ(Ctrl_IASos(3).ProbError(), 60);
  EXPECT_EQ(Ctrl_IASos(10).ProbError(), 0);
  EXPECT_EQ(Ctrl_IASos(42).Level(), 10);
  EXPECT_EQ(Ctrl_IASos(-1).Level(), 0);
}

TEST(SosOpponent, ARandomMoveWritesSMoreOftenThanO) {
  const Board board = EmptyBoard(5, 5);
  Rng rng(2);
  std::map<Letter, int> letters;
  for (int trial = 0; trial < 4000; ++trial)
    ++letters[Ctrl_IASos(0).MovimientoAzar(board, rng)->letter];
  EXPECT_NEAR(letters[Letter::S], 2040, 120);
  EXPECT_FALSE(Ctrl_IASos(0).MovimientoAzar(Picture("SOS OSO SOS"), rng));
}

// The computer against a player who writes any letter anywhere, 200 matches a level.
TEST(SosOpponent, StrongerLevelsBeatARandomPlayerMoreOften) {
  Rng rng(17);
  std::vector<int> wins;
  for (int level = 0; level <= Ctrl_IASos::kMaxLevel; ++level) {
    const Ctrl_IASos computer(level);
    int won = 0;
    for (int match = 0; match < 200; ++match) {
      Board board = EmptyBoard();
      int points[2] = {0, 0};
      for (int mover = 0; !EmptyCells(board).empty();) {
        const Move move = mover == 1 ? *computer.Choose(board, rng)
                                     : Move{rng.Pick(EmptyCells(board)),
                                            rng.Chance(0.5f) ? Letter::S : Letter::O};
        board[move.cell] = move.letter;
        const int lines = static_cast<int>(SosLinesThrough(board, move.cell).size());
        points[mover] += lines;
        if (lines == 0) mover = 1 - mover;
      }
      won += points[1] > points[0];
    }
    wins.push_back(won);
    std::cout << "level " << level << ": " << won << " of 200\n";
  }
  EXPECT_GT(wins[9], wins[0] + 60);
  EXPECT_GT(wins[5], wins[0]);
}

}  // namespace
}  // namespace merivalo::sos
