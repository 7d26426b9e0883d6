#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/words/common/dictionary.h"

namespace merivalo::word_search {

using words::Dictionary;
using words::Word;

// The value is the side of the grid.
enum WS_GameDifficulty { VeryEasy = 7, Easy = 8, Medium = 9, Hard = 10 };

// In opposite pairs. Rows grow downwards.
enum class Directions { RIGHT, LEFT, DOWN, UP, RIGHT_DOWN, LEFT_UP, RIGHT_UP, LEFT_DOWN };

constexpr Directions Opposite(Directions d) { return Directions{static_cast<int>(d) ^ 1}; }

struct WS_Square {
  int row_ = 0;
  int col_ = 0;

  bool operator==(const WS_Square&) const = default;
  constexpr int GetIndex(int gridSize) const { return col_ + gridSize * row_; }
};

// What one step in `d` adds to a square.
constexpr WS_Square StepOf(Directions d) {
  constexpr WS_Square kSteps[] = {{0, 1}, {0, -1},  {1, 0},  {-1, 0},
                                  {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
  return kSteps[static_cast<int>(d)];
}

// One step on, at most one square outside the grid; further out it throws std::out_of_range.
WS_Square ShiftPoint(WS_Square start, Directions d, int grid_size);

// A straight run of squares, such as a selection.
struct Run {
  WS_Square start;
  WS_Square end;

  // On one row, column or diagonal.
  bool Straight() const;
  // LEFT for a single square, RIGHT when it is not straight.
  Directions GetWordDirection() const;
  // From the start to the end, both included.
  std::vector<WS_Square> Squares() const;
};

// The directions in which words may read.
struct WordDirections {
  bool right_ = false, left_ = false, down_ = false, up_ = false;
  bool rightDown_ = false, leftUp_ = false, rightUp_ = false, leftDown_ = false;

  static WordDirections For(WS_GameDifficulty difficulty);

  bool Allows(Directions d) const;
  // Whether a selection may be drawn so; it may run against the reading direction.
  bool IsCorrectLine(Run line) const;
};

// A word in its place.
struct wordAndPosition {
  Word word_;
  WS_Square startSquare_;
  Directions direction_ = Directions::RIGHT;

  Run Extent(int grid_size) const;
};

// A full grid and the words that it hides.
struct Puzzle {
  int GRID_SIZE = 0;
  // Row by row.
  std::u32string panel_;
  std::vector<wordAndPosition> wordList_;

  char32_t LetterAt(WS_Square square) const { return panel_[square.GetIndex(GRID_SIZE)]; }
  // The first word, of those not `found`, that `line` spells in one of the `directions`. It need
  // not be where the word was placed.
  std::optional<int> WordUnder(Run line, WordDirections directions,
                               const std::vector<bool>& found) const;
};

}  // namespace merivalo::word_search
