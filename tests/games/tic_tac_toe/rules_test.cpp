/*
 * Checks how a match ends and which cell the bot picks, on boards drawn as text, with cells
 * numbered row by row from 0 at the top left.
 */
#include "games/tic_tac_toe/rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/board_picture.h"
#include "games/tic_tac_toe/opponent.h"

namespace merivalo::tic_tac_toe {
namespace {

// "OX. ... ..X": three rows.
Board Picture(std::string_view rows) {
  const auto marks = ReadBoard<Mark>(rows, [](char mark) {
    return mark == 'O' ? Mark::Human : mark == 'X' ? Mark::Bot : Mark::Empty;
  });
  Board board{};
  // The marks are looked up by position and the board by cell number; CellAt turns one into the
  // other.
  for (int cell = 0; cell < kCellCount; ++cell) board[cell] = marks[kBoard.CellAt(cell)];
  return board;
}

TEST(TicTacToeRules, AMatchEndsWithALineOrAFullBoard) {
  EXPECT_FALSE(EndingOf(Picture("OX. OX. ...")));
  EXPECT_EQ(EndingOf(Picture("OXO OXX XOO")).value().winner, Mark::Empty);
  EXPECT_EQ(EndingOf(Picture("OOX .X. XO.")).value().line, (Triple{2, 4, 6}));
  // The board is full and also won, and the line must count before the draw.
  EXPECT_EQ(EndingOf(Picture("OXO XXO XOO")).value().winner, Mark::Human) << "on the last cell";
}

TEST(TicTacToeOpponent, WinsBeforeItBlocksAndTakesColumnsBeforeRows) {
  // In the third case the bot wins on 8 although 6 would block. In the fourth both 2 and 6 need
  // blocking, and 6, in the column, comes first. A full board gives -1.
  const std::pair<const char*, int> answers[] = {{"O.O .X. OX.", 1},
                                                 {"OO. .X. ...", 2},
                                                 {"O.X O.X ...", 8},
                                                 {"OO. O.X .X.", 6},
                                                 {"OXO OXX XOO", -1}};
  Rng rng(1);
  for (const auto& [rows, cell] : answers) {
    EXPECT_EQ(TTT_BotPlayer::GetBestPosition(Picture(rows), rng), cell) << rows;
  }
}

TEST(TicTacToeOpponent, OtherwisePlaysAnyEmptyCell) {
  Rng rng(1);
  std::set<int> chosen;
  for (int i = 0; i < 100; ++i) {
    // Neither side can complete a line, as X holds the centre of O's diagonal, so 100 tries should
    // reach all six empty cells.
    chosen.insert(TTT_BotPlayer::GetBestPosition(Picture("O.. .X. ..O"), rng));
  }
  EXPECT_EQ(chosen, (std::set{1, 2, 3, 5, 6, 7}));
}

}  // namespace
}  // namespace merivalo::tic_tac_toe
