/*
 * Holds the rules of the field with no drawing or sound. Placing a mine also raises the counts of
 * its neighbours, so Open can read them directly to decide where the flood stops. Solved and Flags
 * scan the whole grid on each call.
 */
#include "games/minesweeper/rules.h"

#include <algorithm>

namespace merivalo::minesweeper {

void Minefield::PlaceMines(int count, Rng& rng) {
  // At most 149 of the 150 squares, so that on an empty field the redraw below can always find a
  // free one.
  count = std::clamp(count, 0, kBoard.Count() - 1);
  for (int placed = 0; placed < count; ++placed) {
    Cell cell;
    do {
      cell = {rng.Range(0, numColumnas), rng.Range(0, numFilas)};
    } while (squares_[cell].tieneMina);
    PlaceMine(cell);
  }
}

void Minefield::PlaceMine(Cell cell) {
  // A repeated mine would count twice in its neighbours.
  if (squares_[cell].tieneMina) return;
  squares_[cell].tieneMina = true;
  for (const Cell step : kNeighbours) {
    if (kBoard.Contains(cell + step)) ++squares_[cell + step].numMinasCerca;
  }
}

bool Minefield::ToggleFlag(Cell cell) {
  Square& square = squares_[cell];
  square.marcadoMina = !square.marcadoMina;
  return square.marcadoMina;
}

// The flood of a square with no mines around goes depth first, as a tap on each neighbour in
// turn would, but on a stack of its own rather than the program's.
std::vector<Cell> Minefield::Open(Cell cell) {
  std::vector<Cell> opened;
  if (squares_[cell].abierto) return opened;
  std::vector<Cell> pending{cell};
  while (!pending.empty()) {
    const Cell next = pending.back();
    pending.pop_back();
    Square& square = squares_[next];
    // Several neighbours can push the same square before it is opened.
    if (square.abierto) continue;
    square.abierto = true;
    square.marcadoMina = false;
    opened.push_back(next);
    if (square.tieneMina || square.numMinasCerca > 0) continue;
    // Pushed in reverse, so the first neighbour, up and to the left, is popped first.
    for (auto step = std::rbegin(kNeighbours); step != std::rend(kNeighbours); ++step) {
      if (kBoard.Contains(next + *step) && !squares_[next + *step].abierto) {
        pending.push_back(next + *step);
      }
    }
  }
  return opened;
}

bool Minefield::Solved() const {
  return std::ranges::all_of(
      squares_.Values(), [](const Square& square) { return square.abierto || square.tieneMina; });
}

int Minefield::Flags() const {
  return static_cast<int>(std::ranges::count_if(squares_.Values(), &Square::marcadoMina));
}

}  // namespace merivalo::minesweeper
