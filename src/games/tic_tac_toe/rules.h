#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/grid.h"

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

}  // namespace merivalo::tic_tac_toe
