#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/grid.h"
#include "games/common/turn_rules.h"

namespace merivalo::sos {

enum class Letter : std::uint8_t { None, S, O };

// [column, row], with row 0 at the bottom: steps up are +1.
using Board = Grid<Letter>;

inline constexpr int kDefaultSide = 7;
inline constexpr int kMinSide = 5;
inline constexpr int kMaxSide = 7;

Board EmptyBoard(int columns = kDefaultSide, int rows = kDefaultSide);

// A line of three cells that reads S-O-S: its middle cell and its direction.
struct SosLine {
  Cell middle;
  Cell step;

  bool operator==(const SosLine&) const = default;
};

// The lines through a written `cell` that read SOS, in the order in which they are marked: for an
// S the eight that start at it, for an O the four centred on it.
std::vector<SosLine> SosLinesThrough(const Board& board, Cell cell);

// The lines through `cell` that a letter there would leave one letter short of SOS (" OS", "S S"
// or "SO "), for the opponent to complete. `cell` holds a letter already.
int LinesOffered(const Board& board, Cell cell);

// The empty cells, row by row from row 0, each row from column 0.
std::vector<Cell> EmptyCells(const Board& board);

// The angle of a stroke through a line: 0 along a row, 90 along a column, 45 or -45 across.
float StrokeDegrees(Cell step);

// A match from outside: the human (seat 0) begins; each SOS scores and moves again; the match ends
// when the board is full. A move is an empty cell and a letter: index 2 × cell + (O ? 1 : 0).
class Match : public TurnRules {
 public:
  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override { return EmptyCells(board_).empty(); }
  int Winner() const override;
  std::string Broken() const override;
  std::string Position() const override;
  int MoveLimit() const override { return kDefaultSide * kDefaultSide; }

 private:
  Board board_ = EmptyBoard();
  int mover_ = 0;
  int points_[2] = {0, 0};
  int written_ = 0;
};

}  // namespace merivalo::sos
