/*
 * Computes moves and new tiles on plain arrays, without a view. Slide copies the board, walks its
 * lines and passes the tiles to MoverCuadrado, which changes the copy and records a glide for each
 * tile that moves. The list of glides is also the test of a legal move: CanMove tries the four
 * directions until one gives a list that is not empty.
 */
#include "games/two_four_eight/rules.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace merivalo::two_four_eight {
namespace {

constexpr int kPercentOfFours = 20;

bool EsCuadradoValido(Cell at) { return kBoard.Contains(at); }

// The first occupied cell beyond `from`; none when the way to the edge is free.
std::optional<int> ObtCuadradoFondoPrimeroOcupado(const Board& board, Cell from, Cell dir) {
  for (Cell at = from + dir; EsCuadradoValido(at); at = at + dir) {
    if (board[kBoard.IndexOf(at)] != 0) return kBoard.IndexOf(at);
  }
  return std::nullopt;
}

// Keeps a tile to one merge in a move. When 2 2 4 0 slides left, the second 2 makes a 4 in the
// first cell; the old 4 equals it but stops beside it, which gives 4 4 0 0 and not 8 0 0 0.
bool HasAbsorbed(const Move& move, int cell) {
  return std::ranges::any_of(
      move.glides, [cell](const Glide& glide) { return glide.merges && glide.to == cell; });
}

// Slides the tile on `from` as far as it goes. Those ahead of it have moved already.
void MoverCuadrado(Move& move, Cell from, Cell dir) {
  Board& board = move.board;
  const std::optional<int> ahead = ObtCuadradoFondoPrimeroOcupado(board, from, dir);
  const bool merges =
      ahead && board[*ahead] == board[kBoard.IndexOf(from)] && !HasAbsorbed(move, *ahead);
  Cell last_free = from;
  while (EsCuadradoValido(last_free + dir) && kBoard.IndexOf(last_free + dir) != ahead) {
    last_free = last_free + dir;
  }
  const int to = merges ? *ahead : kBoard.IndexOf(last_free);
  // A tile that stays must leave no glide, or a move that changes nothing would count as legal.
  if (to == kBoard.IndexOf(from)) return;
  board[to] += std::exchange(board[kBoard.IndexOf(from)], 0);
  move.glides.push_back({kBoard.IndexOf(from), to, merges});
}

}  // namespace

bool Move::Merges() const { return std::ranges::any_of(glides, &Glide::merges); }

Move Slide(const Board& board, int x, int y) {
  Move move{.board = board};
  for (int line = 0; line < numCuadrados; ++line) {
    // From the edge that the tiles slide to, backwards.
    for (int depth = 1; depth < numCuadrados; ++depth) {
      // Depth 0 is the edge itself, where a tile cannot move. To the left `along` runs 1, 2, 3,
      // and to the right 2, 1, 0.
      const int along = x + y < 0 ? depth : numCuadrados - 1 - depth;
      const Cell from = x != 0 ? Cell{along, line} : Cell{line, along};
      if (board[kBoard.IndexOf(from)] != 0) MoverCuadrado(move, from, {x, y});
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
