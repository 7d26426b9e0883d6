#pragma once

#include <vector>

#include "engine/core/grid.h"
#include "engine/core/random.h"

namespace merivalo::minesweeper {

inline constexpr int numColumnas = 10;
inline constexpr int numFilas = 15;
// [column, row], with row 0 at the top.
inline constexpr GridShape kBoard{numColumnas, numFilas};

struct Square {
  bool tieneMina = false;
  bool abierto = false;
  bool marcadoMina = false;
  int numMinasCerca = 0;

  bool operator==(const Square&) const = default;
};

// The neighbours of a square, in the order in which an empty one opens them.
inline constexpr Cell kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// The board of a match: where the mines lie, and what has been opened or flagged.
class Minefield {
 public:
  Minefield() : squares_(kBoard) {}

  const Square& At(Cell cell) const { return squares_[cell]; }
  const Grid<Square>& Squares() const { return squares_; }

  // Lays `count` mines on squares drawn at random, each drawing again while its square is taken.
  // There are always fewer mines than squares.
  void PlaceMines(int count, Rng& rng);
  // Puts a mine by hand, for tests and tutorial pictures.
  void PlaceMine(Cell cell);

  // A flag on, or off; true when it was put on.
  bool ToggleFlag(Cell cell);
  // Opens a closed square, taking its flag away, and floods on from every square without mines
  // around it. Returns the squares opened, in order; a mine is opened alone.
  std::vector<Cell> Open(Cell cell);
  // The exploded square counts as closed again after a continue.
  void ResetCasilla(Cell cell) { squares_[cell].abierto = false; }

  // Every closed square holds a mine; flags do not matter.
  bool Solved() const;
  int Flags() const;

 private:
  Grid<Square> squares_;
};

}  // namespace merivalo::minesweeper
