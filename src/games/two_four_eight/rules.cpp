#include "games/two_four_eight/rules.h"

#include <algorithm>

namespace merivalo::two_four_eight {
namespace {

constexpr int kPercentOfFours = 20;

// The cell of `line` that lies `depth` cells from the edge that the tiles slide to.
int CellOf(int line, int depth, int x, int y) {
  const int along = x + y < 0 ? depth : numCuadrados - 1 - depth;
  return x != 0 ? along + line * numCuadrados : line + along * numCuadrados;
}

}  // namespace

bool Move::Merges() const { return std::ranges::any_of(glides, &Glide::merges); }

Move Slide(const Board& board, int x, int y) {
  Move move{};
  for (int line = 0; line < numCuadrados; ++line) {
    int settled = 0;
    // The value of the last settled tile, while that may still absorb one.
    int open_value = 0;
    for (int depth = 0; depth < numCuadrados; ++depth) {
      const int from = CellOf(line, depth, x, y);
      const int value = board[from];
      if (value == 0) continue;
      const bool merges = value == open_value;
      const int to = CellOf(line, merges ? settled - 1 : settled++, x, y);
      move.board[to] += value;
      open_value = merges ? 0 : value;
      if (to != from) move.glides.push_back({from, to, merges});
    }
  }
  return move;
}

bool CanMove(const Board& board) {
  const auto changes = [&](int x, int y) { return !Slide(board, x, y).glides.empty(); };
  return changes(1, 0) || changes(-1, 0) || changes(0, 1) || changes(0, -1);
}

NewTile DrawNewTile(const Board& board, Rng& rng) {
  const int value = rng.Range(0, 100) < kPercentOfFours ? 4 : 2;
  std::vector<int> empty;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (board[cell] == 0) empty.push_back(cell);
  }
  return {rng.Pick(empty), value};
}

int LargestTile(const Board& board) { return std::ranges::max(board); }

}  // namespace merivalo::two_four_eight
