#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "games/common/solo_play.h"
#include "games/falling_blocks/rules.h"

namespace merivalo {
namespace {

using namespace falling_blocks;

int Blocks(const Well& well) {
  return static_cast<int>(std::ranges::count_if(well.Values(), [](int kind) { return kind != 0; }));
}

// A block with a free cell below it, in a well whose columns the magnet has just closed.
std::optional<Cell> Floating(const Well& well) {
  for (const Cell cell : kWell.Cells()) {
    if (well[cell] != 0 && cell.row > 0 && well[cell + way::kDown] == 0) return cell;
  }
  return std::nullopt;
}

// Empty cells under a block, weighed over the stack's height: the lower, the better the well.
int Roughness(const Well& well) {
  int holes = 0, height = 0;
  for (int column = 0; column < kWell.columns; ++column) {
    bool covered = false;
    for (int row = kWell.rows - 1; row >= 0; --row) {
      const bool taken = well[{column, row}] != 0;
      if (taken && !covered) height += row + 1;
      covered = covered || taken;
      holes += covered && !taken;
    }
  }
  return 8 * holes + height;
}

// The turns and the side steps that, dropped at the end, leave the smoothest well. A player who
// fills rows, so that the clearing is played as often as the rest.
std::pair<int, int> BestPlace(const Well& well, const FallingPiece& piece) {
  std::pair<int, int> best{0, 0};
  int best_roughness = std::numeric_limits<int>::max();
  for (int turns = 0; turns < 4; ++turns) {
    for (int steps = -kWell.columns; steps <= kWell.columns; ++steps) {
      FallingPiece placed = piece;
      for (int turn = 0; turn < turns; ++turn) Rotate(well, placed);
      const Cell side = steps < 0 ? way::kLeft : way::kRight;
      int taken = 0;
      while (taken < std::abs(steps) && Move(well, placed, side)) ++taken;
      if (taken < std::abs(steps)) continue;
      placed.origin.row -= DropDistance(well, placed);
      Well settled = well;
      Settle(settled, placed);
      ClearRows(settled, FullRows(settled));
      if (Roughness(settled) < best_roughness) {
        best_roughness = Roughness(settled);
        best = {turns, steps};
      }
    }
  }
  return best;
}

enum Press { kLeft, kRight, kDown, kTurn, kDrop, kHold, kMagnet, kPlace, kPresses = kPlace + 6 };

// The keys, the hold, the magnet, and nearly as often as all of them together, a piece steered to
// where it fits best; a step down that is refused settles the piece, as the lock does in the end.
// The falling piece never lies on a block, a settled piece leaves its four blocks and a cleared row
// takes ten, and the magnet moves blocks without losing one.
class FallingBlocks : public SoloPlay {
 public:
  void NewMatch(Rng& rng) override {
    well_ = EmptyWell();
    blocks_ = 0;
    held_.reset();
    can_hold_ = true;
    over_ = false;
    Spawn(queue_.Start(rng));
  }

  int MoveCount() const override { return kPresses; }

  std::string Apply(int move, Rng& rng) override {
    switch (move) {
      case kLeft:
        Move(well_, piece_, way::kLeft);
        return {};
      case kRight:
        Move(well_, piece_, way::kRight);
        return {};
      case kTurn:
        Rotate(well_, piece_);
        return {};
      case kDown:
        if (Move(well_, piece_, way::kDown)) return {};
        return SettleAndSpawn(rng);
      case kDrop:
        piece_.origin.row -= DropDistance(well_, piece_);
        if (Move(well_, piece_, way::kDown)) return "a hard drop stopped short";
        return SettleAndSpawn(rng);
      case kHold: {
        if (!std::exchange(can_hold_, false)) return {};
        const std::optional<int> before = std::exchange(held_, piece_.kind);
        Spawn(before ? *before : queue_.Next(rng));
        return {};
      }
      case kMagnet:
        return Magnet();
      default: {
        const auto [turns, steps] = BestPlace(well_, piece_);
        for (int turn = 0; turn < turns; ++turn) Rotate(well_, piece_);
        for (int step = 0; step < std::abs(steps); ++step) {
          Move(well_, piece_, steps < 0 ? way::kLeft : way::kRight);
        }
        return Apply(kDrop, rng);
      }
    }
  }

  bool Over() const override { return over_; }

  std::string Broken() const override {
    if (std::ranges::any_of(well_.Values(), [](int kind) { return kind < 0 || kind > 7; })) {
      return "a cell of no kind";
    }
    if (Blocks(well_) != blocks_) {
      return fmt::format("{} blocks in the well of {} settled", Blocks(well_), blocks_);
    }
    if (!over_ && Overlaps(well_, piece_) > 0) {
      return fmt::format("the falling piece lies on {} blocks", Overlaps(well_, piece_));
    }
    return {};
  }

 private:
  std::string SettleAndSpawn(Rng& rng) {
    Settle(well_, piece_);
    blocks_ += 4;
    if (const std::string cleared = ClearFull(); !cleared.empty()) return cleared;
    can_hold_ = true;
    Spawn(queue_.Next(rng));
    return {};
  }

  std::string ClearFull() {
    const std::vector<int> rows = FullRows(well_);
    ClearRows(well_, rows);
    blocks_ -= kWell.columns * static_cast<int>(rows.size());
    return FullRows(well_).empty() ? "" : "a full row stayed";
  }

  std::string Magnet() {
    const int before = Blocks(well_);
    ApplyMagnet(well_, MagnetCounts(well_));
    if (Blocks(well_) != before)
      return fmt::format("the magnet took {} to {}", before, Blocks(well_));
    if (const std::optional<Cell> cell = Floating(well_)) {
      return fmt::format("a block floats on ({}, {}) after the magnet", cell->column, cell->row);
    }
    if (!LiftClear(well_, piece_)) over_ = true;
    return ClearFull();
  }

  void Spawn(int kind) {
    piece_ = FallingPiece::Of(kind);
    if (Overlaps(well_, piece_) > 0) over_ = true;
  }

  Well well_ = EmptyWell();
  FallingPiece piece_ = FallingPiece::Of(0);
  PieceQueue queue_;
  std::optional<int> held_;
  bool can_hold_ = true;
  bool over_ = false;
  // What the well should hold: four a settled piece, less ten a cleared row.
  int blocks_ = 0;
};

}  // namespace

std::unique_ptr<SoloPlay> FallingBlocksPlay() { return std::make_unique<FallingBlocks>(); }

}  // namespace merivalo
