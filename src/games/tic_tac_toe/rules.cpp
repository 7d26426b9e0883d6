#include "games/tic_tac_toe/rules.h"

#include <algorithm>

namespace merivalo::tic_tac_toe {
namespace {

auto CountIn(const Board& board, Triple line, Mark mark) {
  return std::ranges::count_if(line, [&](int cell) { return board[cell] == mark; });
}

}  // namespace

std::optional<Ending> EndingOf(const Board& board) {
  for (const Triple& line : kLines) {
    const Mark mark = board[line[0]];
    if (mark != Mark::Empty && CountIn(board, line, mark) == 3) return Ending{mark, line};
  }
  if (EmptyCells(board).empty()) return Ending{};
  return std::nullopt;
}

std::vector<int> EmptyCells(const Board& board) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (board[cell] == Mark::Empty) cells.push_back(cell);
  }
  return cells;
}

std::optional<int> CompletingCell(const Board& board, Mark mark) {
  for (const Triple& line : kLines) {
    if (CountIn(board, line, mark) != 2) continue;
    for (const int cell : line) {
      if (board[cell] == Mark::Empty) return cell;
    }
  }
  return std::nullopt;
}

}  // namespace merivalo::tic_tac_toe
