#pragma once

#include <vector>

#include "engine/core/math.h"

namespace merivalo {

// A place on a board, or a step from one place to another. Rows grow downwards, unless a game says
// otherwise.
struct Cell {
  int column = 0;
  int row = 0;

  constexpr bool operator==(const Cell&) const = default;
  constexpr Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
  constexpr Cell operator-() const { return {-column, -row}; }
};

namespace step {
inline constexpr Cell kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};
}  // namespace step

// The measures of a rectangular board. Its cells are numbered row by row, from 0.
struct GridShape {
  int columns = 0;
  int rows = 0;

  constexpr int Count() const { return columns * rows; }
  constexpr bool Contains(Cell cell) const {
    return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
  }
  constexpr int IndexOf(Cell cell) const { return cell.row * columns + cell.column; }
  constexpr Cell CellAt(int index) const { return {index % columns, index / columns}; }

  // In the order of their numbers.
  std::vector<Cell> Cells() const {
    std::vector<Cell> cells(Count());
    for (int index = 0; index < Count(); ++index) cells[index] = CellAt(index);
    return cells;
  }

  // From the middle of the board, with row 0 at the top and cells that lie `pitch` apart.
  constexpr Vec2 CenterOf(Cell cell, float pitch) const {
    return Vec2{2 * cell.column + 1 - columns, rows - 1 - 2 * cell.row} * (pitch / 2);
  }
};

}  // namespace merivalo
