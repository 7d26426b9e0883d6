#pragma once

#include <array>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/random.h"

namespace merivalo::snakes_and_ladders {

enum class SS_SquareType { Normal, Snake, Stair, Finish };

// One square of the board; numbers run from 1.
struct SS_Square {
  SS_SquareType squareType = SS_SquareType::Normal;
  int squareNumber = 0;
  // The square that a ladder or a snake leads to; 0 for none.
  int whereToGo = 0;
};

inline constexpr int kSide = 10;
inline constexpr int kSquares = kSide * kSide;
// Tokens hold the index of their square, from 0.
inline constexpr int kFinish = kSquares - 1;
// The human's die is helped up to this index.
inline constexpr int kHelpedUpTo = 43;

// The hundred squares, with their ladders and snakes; none on the last square.
const std::array<SS_Square, kSquares>& Squares();

// Where square `index` lies on a 10 x 10 board that winds upwards from the bottom left: the first
// row runs to the right, the next to the left, and so on. Row 0 is the bottom.
Cell CellOf(int index);

// The die as it helps the human early in the race and takes sixes from the computer.
int BiasedFace(int face, bool human, int position, Rng& rng);

// Where a throw of `face` from `position` ends: the same square when it would pass the last one,
// and otherwise the square reached, then the one its ladder or snake leads to, once.
struct Landing {
  // The squares stepped on, one a face.
  int stepped = 0;
  int reached = 0;
  int after_jump = 0;
  bool lost = false;
};
Landing Land(int position, int face);

}  // namespace merivalo::snakes_and_ladders
