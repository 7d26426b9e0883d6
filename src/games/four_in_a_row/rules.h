#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/grid.h"
#include "games/common/turn_rules.h"

namespace merivalo::four_in_a_row {

inline constexpr int numPosicionesX = 7;
inline constexpr int numPosicionesY = 6;
// Row 0 is at the bottom.
inline constexpr GridShape kBoard{numPosicionesX, numPosicionesY};

enum class Player : std::uint8_t { None, Human, Computer };

constexpr Player Other(Player player) {
  return player == Player::Human ? Player::Computer : Player::Human;
}

// Something for each cell of the board.
template <class T>
struct Cells : merivalo::Grid<T> {
  Cells() : merivalo::Grid<T>(kBoard) {}
};

// Only ordinary discs are ever on it.
using Board = Cells<Player>;

// The lowest empty row; -1 in a full column.
int BuscarPosLibreColumna(const Board& board, int column);

// The columns, rows, descending and ascending diagonals that are long enough for a four.
const std::vector<std::vector<Cell>>& Lines();

// Follows a line disc by disc.
class Run {
 public:
  // True when this disc is the fourth or a later one of its player in a row.
  bool ReachesFour(Player disc) {
    length_ = disc == Player::None ? 0 : disc == owner_ ? length_ + 1 : 1;
    owner_ = disc;
    return length_ >= 4;
  }

 private:
  Player owner_ = Player::None;
  int length_ = 0;
};

// A four for each player at once, which a bomb or a hammer can bring about, is a draw.
enum class Result { Playing, HumanWins, ComputerWins, Draw };

struct Verdict {
  Result result = Result::Playing;
  // Four cells for each four found, so five in a row give eight.
  std::vector<Cell> lFichas4Raya;
};

Verdict Comprobar4Raya(const Board& board);

// The discs that a bomb at `bomb` destroys: below it, to its left and to its right.
std::vector<Cell> BlastOf(const Board& board, Cell bomb);

// A match of ordinary discs from outside: the human (seat 0) drops first, a move is a column
// that has room.
class Match : public TurnRules {
 public:
  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override { return Comprobar4Raya(board_).result != Result::Playing; }
  int Winner() const override;
  std::string Broken() const override;
  std::string Position() const override;

 private:
  std::vector<int> OpenColumns() const;

  Board board_;
  Player to_move_ = Player::Human;
};

}  // namespace merivalo::four_in_a_row
