#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/grid.h"
#include "games/common/turn_rules.h"

namespace merivalo::tic_tac_toe {

// The human plays O and the bot X.
enum class Mark { Empty = 0, Human = 1, Bot = -1 };

inline constexpr GridShape kBoard{3, 3};
inline constexpr int kCellCount = kBoard.Count();

// Row by row from the top left.
using Board = std::array<Mark, kCellCount>;
using Triple = std::array<int, 3>;

// Columns, rows, diagonals. The bot takes the first one that suits it, so the order matters.
inline constexpr std::array<Triple, 8> kLines{
    {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 4, 8}, {2, 4, 6}}};

struct Ending {
  // Empty for a draw, which has no line.
  Mark winner = Mark::Empty;
  Triple line{};
};

// Nothing while the game goes on.
std::optional<Ending> EndingOf(const Board& board);

std::vector<int> EmptyCells(const Board& board);

// The first empty cell that would give `mark` three in a line.
std::optional<int> CompletingCell(const Board& board, Mark mark);

// A match from outside: the human (seat 0) moves first, a move is an empty cell.
class Match : public TurnRules {
 public:
  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override { return EndingOf(board_).has_value(); }
  int Winner() const override;
  std::string Broken() const override;
  std::string Position() const override;

 private:
  Board board_{};
  Mark to_move_ = Mark::Human;
};

}  // namespace merivalo::tic_tac_toe
