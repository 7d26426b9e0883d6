#pragma once

#include <array>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/random.h"

namespace merivalo::two_four_eight {

inline constexpr int numCuadrados = 4;
inline constexpr GridShape kBoard{numCuadrados, numCuadrados};
inline constexpr int kCellCount = kBoard.Count();

// The tiles' values, row by row from the top left; 0 is an empty cell.
using Board = std::array<int, kCellCount>;

// What a move does to one tile.
struct Glide {
  int from = 0;
  int to = 0;
  // The tile at `to` absorbs it.
  bool merges = false;
};

struct Move {
  Board board;
  // Leading tiles first. Empty when the move changes nothing.
  std::vector<Glide> glides;

  bool Merges() const;
};

// Slides all tiles by steps of (x, y); rows grow downwards. A tile absorbs at most one other.
Move Slide(const Board& board, int x, int y);
bool CanMove(const Board& board);

struct NewTile {
  int cell = 0;
  int value = 0;
};

// A 2, or one time in five a 4, on an empty cell. The board must have one.
NewTile DrawNewTile(const Board& board, Rng& rng);

int LargestTile(const Board& board);

}  // namespace merivalo::two_four_eight
