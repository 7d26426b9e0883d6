#include "games/two_four_eight/rules.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace merivalo::two_four_eight {
namespace {

constexpr int kPercentOfFours = 20;

// A cell's column and row, or a step from one cell to the next.
struct Position {
  int x, y;

  int Cell() const { return x + y * numCuadrados; }
  Position operator+(Position step) const { return {x + step.x, y + step.y}; }
};

bool EsCuadradoValido(Position at) {
  return at.x >= 0 && at.x < numCuadrados && at.y >= 0 && at.y < numCuadrados;
}

// The first occupied cell beyond `from`; none when the way to the edge is free.
std::optional<int> ObtCuadradoFondoPrimeroOcupado(const Board& board, Position from, Position dir) {
  for (Position at = from + dir; EsCuadradoValido(at); at = at + dir) {
    if (board[at.Cell()] != 0) return at.Cell();
  }
  return std::nullopt;
}

bool HasAbsorbed(const Move& move, int cell) {
  return std::ranges::any_of(
      move.glides, [cell](const Glide& glide) { return glide.merges && glide.to == cell; });
}

// Slides the tile on `from` as far as it goes. Those ahead of it have moved already.
void MoverCuadrado(Move& move, Position from, Position dir) {
  Board& board = move.board;
  const std::optional<int> ahead = ObtCuadradoFondoPrimeroOcupado(board, from, dir);
  const bool merges = ahead && board[*ahead] == board[from.Cell()] && !HasAbsorbed(move, *ahead);
  Position last_free = from;
  while (EsCuadradoValido(last_free + dir) && (last_free + dir).Cell() != ahead) {
    last_free = last_free + dir;
  }
  const int to = merges ? *ahead : last_free.Cell();
  if (to == from.Cell()) return;
  board[to] += std::exchange(board[from.Cell()], 0);
  move.glides.push_back({from.Cell(), to, merges});
}

}  // namespace

bool Move::Merges() const { return std::ranges::any_of(glides, &Glide::merges); }

Move Slide(const Board& board, int x, int y) {
  Move move{.board = board};
  for (int line = 0; line < numCuadrados; ++line) {
    // From the edge that the tiles slide to, backwards.
    for (int depth = 1; depth < numCuadrados; ++depth) {
      const int along = x + y < 0 ? depth : numCuadrados - 1 - depth;
      const Position from = x != 0 ? Position{along, line} : Position{line, along};
      if (board[from.Cell()] != 0) MoverCuadrado(move, from, {x, y});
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
