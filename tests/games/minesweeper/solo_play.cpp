#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "games/common/solo_play.h"
#include "games/minesweeper/rules.h"

namespace merivalo {
namespace {

using namespace minesweeper;

// The squares that a tap on `start` should open, found breadth first on a field of its own: the
// square itself, and around every one without a mine near it, all eight neighbours that are closed.
// One char a square, as a grid of bool cannot hand out references.
Grid<char> PlainFlood(const Minefield& field, Cell start) {
  Grid<char> reached(kBoard, 0);
  if (field.At(start).abierto) return reached;
  reached[start] = 1;
  std::deque<Cell> pending{start};
  while (!pending.empty()) {
    const Cell cell = pending.front();
    pending.pop_front();
    if (field.At(cell).tieneMina || field.At(cell).numMinasCerca > 0) continue;
    for (int column = -1; column <= 1; ++column) {
      for (int row = -1; row <= 1; ++row) {
        const Cell next{cell.column + column, cell.row + row};
        if (!kBoard.Contains(next) || reached[next] || field.At(next).abierto) continue;
        reached[next] = 1;
        pending.push_back(next);
      }
    }
  }
  return reached;
}

// Taps with the shovel or the flag on closed squares; a mine ends the match or, as after an
// advertisement, closes again. A flood opens exactly what a plain search finds and takes their
// flags, and each square's number counts the mines around it.
class Minesweeper : public SoloPlay {
 public:
  void NewMatch(Rng& rng) override {
    field_ = Minefield();
    mines_ = rng.Range(5, 40);
    field_.PlaceMines(mines_, rng);
    exploded_ = false;
  }

  int MoveCount() const override { return 2 * std::ssize(Closed()); }

  std::string Apply(int move, Rng& rng) override {
    const std::vector<Cell> closed = Closed();
    const Cell cell = closed[move / 2];
    const Minefield before = field_;
    if (move % 2 == 1) {
      const bool on = field_.ToggleFlag(cell);
      if (on == before.At(cell).marcadoMina || field_.At(cell).marcadoMina != on) {
        return "a flag did not turn over";
      }
      return Changed(before, [cell](Cell at) { return at == cell; });
    }
    const Grid<char> expected = PlainFlood(before, cell);
    const std::vector<Cell> opened = field_.Open(cell);
    Grid<int> times(kBoard, 0);
    for (const Cell at : opened) ++times[at];
    for (const Cell at : kBoard.Cells()) {
      if (times[at] != (expected[at] ? 1 : 0)) {
        return fmt::format("a tap on ({}, {}) opened ({}, {}) {} times", cell.column, cell.row,
                           at.column, at.row, times[at]);
      }
      if (expected[at] && (!field_.At(at).abierto || field_.At(at).marcadoMina)) {
        return fmt::format("the flood left ({}, {}) closed or flagged", at.column, at.row);
      }
    }
    if (const std::string changed = Changed(before, [&](Cell at) { return expected[at]; });
        !changed.empty()) {
      return changed;
    }
    if (field_.At(cell).tieneMina) {
      if (rng.Chance(0.5f)) {
        field_.ResetCasilla(cell);
      } else {
        exploded_ = true;
      }
    }
    return {};
  }

  bool Over() const override { return exploded_ || field_.Solved(); }

  std::string Broken() const override {
    int mines = 0;
    for (const Cell cell : kBoard.Cells()) {
      mines += field_.At(cell).tieneMina;
      int around = 0;
      for (const Cell step : kNeighbours) {
        around += kBoard.Contains(cell + step) && field_.At(cell + step).tieneMina;
      }
      if (field_.At(cell).numMinasCerca != around) {
        return fmt::format("({}, {}) counts {} mines of {}", cell.column, cell.row,
                           field_.At(cell).numMinasCerca, around);
      }
    }
    return mines == mines_ ? "" : fmt::format("{} mines of {}", mines, mines_);
  }

 private:
  std::vector<Cell> Closed() const {
    std::vector<Cell> closed;
    for (const Cell cell : kBoard.Cells()) {
      if (!field_.At(cell).abierto) closed.push_back(cell);
    }
    return closed;
  }

  // A square outside `touched` that the move changed.
  template <class Touched>
  std::string Changed(const Minefield& before, Touched touched) const {
    for (const Cell at : kBoard.Cells()) {
      if (!touched(at) && !(field_.At(at) == before.At(at))) {
        return fmt::format("({}, {}) changed untouched", at.column, at.row);
      }
    }
    return {};
  }

  Minefield field_;
  int mines_ = 0;
  bool exploded_ = false;
};

}  // namespace

std::unique_ptr<SoloPlay> MinesweeperPlay() { return std::make_unique<Minesweeper>(); }

}  // namespace merivalo
