#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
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
inline constexpr Cell kUpLeft{-1, -1}, kUpRight{1, -1}, kDownLeft{-1, 1}, kDownRight{1, 1};

// Clockwise from up. The diagonals lie between their neighbours in kEight.
inline constexpr std::array<Cell, 4> kFour{kUp, kRight, kDown, kLeft};
inline constexpr std::array<Cell, 4> kDiagonals{kUpRight, kDownRight, kDownLeft, kUpLeft};
inline constexpr std::array<Cell, 8> kEight{kUp,   kUpRight,  kRight, kDownRight,
                                            kDown, kDownLeft, kLeft,  kUpLeft};
}  // namespace step

// The measures of a rectangular board. Its cells are numbered row by row, from 0.
struct GridShape {
  int columns = 0;
  int rows = 0;

  constexpr bool operator==(const GridShape&) const = default;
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
  // The reverse: the cell under `point`, or none off the board.
  std::optional<Cell> CellUnder(Vec2 point, float pitch) const {
    const Cell cell{static_cast<int>(std::floor(point.x / pitch + columns / 2.f)),
                    static_cast<int>(std::floor(rows / 2.f - point.y / pitch))};
    if (!Contains(cell)) return std::nullopt;
    return cell;
  }

  // The cells next to `cell` on the board, in the order of `steps`.
  std::vector<Cell> Neighbours(Cell cell, std::span<const Cell> steps = step::kFour) const {
    std::vector<Cell> found;
    for (const Cell step : steps) {
      if (Contains(cell + step)) found.push_back(cell + step);
    }
    return found;
  }

  // The cells from `from`, which is left out, by `step` until the edge.
  std::vector<Cell> Ray(Cell from, Cell step) const {
    std::vector<Cell> found;
    for (Cell cell = from + step; Contains(cell); cell = cell + step) found.push_back(cell);
    return found;
  }

  // Up to `length` cells from `from`, which is included, by `step`; fewer at the edge.
  std::vector<Cell> Line(Cell from, Cell step, int length) const {
    std::vector<Cell> found;
    for (Cell cell = from; Contains(cell) && static_cast<int>(found.size()) < length;
         cell = cell + step) {
      found.push_back(cell);
    }
    return found;
  }
};

// A value for each cell of a board. Out of bounds, At() throws; Get() gives `fallback`.
template <class T>
class Grid {
 public:
  Grid() = default;
  explicit Grid(GridShape shape, T fill = T{})
      : shape_(shape), cells_(static_cast<std::size_t>(shape.Count()), fill) {}

  const GridShape& Shape() const { return shape_; }
  int Columns() const { return shape_.columns; }
  int Rows() const { return shape_.rows; }
  bool Contains(Cell cell) const { return shape_.Contains(cell); }

  T& At(Cell cell) { return cells_.at(Index(cell)); }
  const T& At(Cell cell) const { return cells_.at(Index(cell)); }
  T& operator[](Cell cell) { return At(cell); }
  const T& operator[](Cell cell) const { return At(cell); }
  T Get(Cell cell, T fallback) const { return Contains(cell) ? At(cell) : fallback; }

  void Fill(T value) { std::fill(cells_.begin(), cells_.end(), value); }
  // Row by row, as GridShape numbers them.
  const std::vector<T>& Values() const { return cells_; }
  std::vector<T>& Values() { return cells_; }

  // How many cells in a row from `from`, which is counted, by `step` hold `value`.
  int RunFrom(Cell from, Cell step, const T& value) const {
    int run = 0;
    for (Cell cell = from; Contains(cell) && At(cell) == value; cell = cell + step) ++run;
    return run;
  }

  bool operator==(const Grid&) const = default;

 private:
  std::size_t Index(Cell cell) const {
    return Contains(cell) ? static_cast<std::size_t>(shape_.IndexOf(cell)) : cells_.size();
  }

  GridShape shape_;
  std::vector<T> cells_;
};

}  // namespace merivalo
