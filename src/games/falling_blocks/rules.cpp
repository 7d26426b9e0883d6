/*
 * Works out the falling-blocks game on plain values, with no clock and no drawing. Moves and turns
 * test a piece against the well and change it only when it fits; Settle then writes it into the
 * well, where FullRows and ClearRows take over. The magnet works in two steps, and ApplyMagnet
 * needs counts taken from the well as it stands. Random draws go through the caller's Rng.
 */
#include "games/falling_blocks/rules.h"

#include <algorithm>
#include <cmath>

namespace merivalo::falling_blocks {
namespace {

// Caps the random value in DrawPiece, so a kind with a probability of 0.8 or more passes whatever
// the draw.
constexpr float kAlwaysDrawn = 0.8f;
// Tried in this order when a turned piece overlaps; the first step that fits wins.
constexpr std::array<Cell, 6> kKicks{way::kUp,   way::kRight, way::kLeft,
                                     Cell{0, 2}, Cell{2, 0},  Cell{-2, 0}};

// The index is the kind, which the well stores plus one. The square locks its rotation because a
// turn about its origin would shift it down a row: (0, 1) and (1, 1) would become (1, 0) and (1,
// -1).
constexpr std::array<PieceTemplate, 7> kTemplates{{
    {{{{-1, 0}, {0, 0}, {1, 0}, {2, 0}}}},
    {{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, true},
    {{{{-1, 0}, {0, 0}, {1, 0}, {0, 1}}}},
    {{{{-1, 0}, {0, 0}, {0, 1}, {1, 1}}}},
    {{{{-1, 1}, {0, 1}, {0, 0}, {1, 0}}}},
    {{{{-1, 1}, {-1, 0}, {0, 0}, {1, 0}}}},
    {{{{-1, 0}, {0, 0}, {1, 0}, {1, 1}}}},
}};

}  // namespace

std::span<const PieceTemplate> Templates() { return kTemplates; }

FallingPiece FallingPiece::Of(int kind, Cell origin) {
  return {.kind = kind, .origin = origin, .offsets = kTemplates.at(kind).blocks};
}

std::array<Cell, 4> FallingPiece::Cells() const {
  std::array<Cell, 4> cells;
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = origin + offsets[i];
  return cells;
}

int Overlaps(const Well& well, const FallingPiece& piece) {
  return static_cast<int>(
      std::ranges::count_if(piece.Cells(), [&](Cell cell) { return !Free(well, cell); }));
}

bool Move(const Well& well, FallingPiece& piece, Cell step) {
  const auto cells = piece.Cells();
  // All four cells are tested before the origin changes, so a refused step leaves the piece as it
  // was. A falling piece is not in the well, so its own cells cannot block it.
  if (!std::ranges::all_of(cells, [&](Cell cell) { return Free(well, cell + step); })) {
    return false;
  }
  piece.origin = piece.origin + step;
  return true;
}

bool Rotate(const Well& well, FallingPiece& piece) {
  if (kTemplates.at(piece.kind).lock_rotation) return false;
  // Turning a copy keeps the piece intact if no place is found. The offset (1, 0), to the right,
  // becomes (0, -1), below.
  FallingPiece turned = piece;
  // Clockwise on a board whose rows grow upwards.
  for (Cell& offset : turned.offsets) offset = {offset.row, -offset.column};
  if (Overlaps(well, turned) > 0) {
    // Move shifts the turned copy itself, so once a kick is found the step has already been
    // applied.
    const auto kick =
        std::ranges::find_if(kKicks, [&](Cell step) { return Move(well, turned, step); });
    if (kick == kKicks.end()) return false;
  }
  piece = turned;
  return true;
}

int DistanceToBottom(const Well& well, Cell cell) {
  // Tells a taken cell from a free one that rests on something, which gives 0. A free cell at row
  // 5 above a block at row 2 gives 2.
  if (well.Contains(cell) && well[cell] != 0) return -1;
  int distance = 0;
  for (Cell below = cell + way::kDown; below.row >= 0; below = below + way::kDown) {
    if (well.Get(below, 0) != 0) break;
    ++distance;
  }
  return distance;
}

int DropDistance(const Well& well, const FallingPiece& piece) {
  int distance = kWell.rows;
  // The cell with the least room limits the whole piece: distances of 4, 2, 6 and 6 give 2.
  for (const Cell cell : piece.Cells()) distance = std::min(distance, DistanceToBottom(well, cell));
  // A piece that overlaps the stack stays where it is.
  return std::max(distance, 0);
}

// A taken cell keeps its block: one cell never holds two.
void Settle(Well& well, const FallingPiece& piece) {
  for (const Cell cell : piece.Cells()) {
    // The added one keeps kind 0 apart from a free cell, which is 0. Cells outside the well are
    // dropped.
    if (well.Contains(cell) && well[cell] == 0) well[cell] = piece.kind + 1;
  }
}

std::vector<int> FullRows(const Well& well) {
  std::vector<int> rows;
  for (int row = 0; row < well.Rows(); ++row) {
    const auto row_cells = kWell.Ray({-1, row}, way::kRight);
    if (std::ranges::none_of(row_cells, [&](Cell cell) { return well[cell] == 0; })) {
      rows.push_back(row);
    }
  }
  return rows;
}

void ClearRows(Well& well, std::span<const int> rows) {
  Well cleared = EmptyWell();
  // Lags behind the row being read by the number of rows removed so far: with rows 1 and 3
  // cleared, row 2 lands on 1 and row 4 on 2.
  int to = 0;
  for (int row = 0; row < well.Rows(); ++row) {
    if (std::ranges::find(rows, row) != rows.end()) continue;
    for (int column = 0; column < well.Columns(); ++column) {
      cleared[{column, to}] = well[{column, row}];
    }
    ++to;
  }
  well = cleared;
}

Grid<int> MagnetCounts(const Well& well) {
  Grid<int> counts(kWell, 0);
  for (const Cell cell : kWell.Cells()) {
    if (well[cell] != 0) continue;
    // Each free cell adds one to every cell above it, so a block's count is the number of gaps
    // beneath it. Blocks at rows 0, 2 and 5 get 0, 1 and 3, and fall to rows 0, 1 and 2.
    for (int row = cell.row + 1; row < kWell.rows; ++row) ++counts[{cell.column, row}];
  }
  return counts;
}

void ApplyMagnet(Well& well, const Grid<int>& counts) {
  // Blocks land in a fresh well, so none overwrites another that has yet to be read.
  Well fallen = EmptyWell();
  for (const Cell cell : kWell.Cells()) {
    if (well[cell] == 0) continue;
    // A count can never lift a block.
    const Cell to{cell.column, cell.row - std::clamp(counts[cell], 0, cell.row)};
    fallen[to] = well[cell];
  }
  well = fallen;
}

bool LiftClear(const Well& well, FallingPiece& piece) {
  for (FallingPiece lifted = piece; Overlaps(well, lifted) > 0;) {
    lifted.origin = lifted.origin + way::kUp;
    const bool off_top =
        std::ranges::any_of(lifted.Cells(), [](Cell cell) { return cell.row >= kWell.rows; });
    // A place that sticks out of the top is refused even if it is free, and the caller's piece
    // stays where it was.
    if (off_top) return false;
    if (Overlaps(well, lifted) == 0) piece = lifted;
  }
  return true;
}

int Level(int rows) {
  const float tenth = static_cast<float>(rows) * 0.1f;
  // Halves round to the even number in the default rounding mode: 5 rows stay at level 1, 6 reach
  // level 2 and 15 reach level 3.
  return static_cast<int>(std::nearbyint(tenth)) + 1;
}

int DrawPiece(std::span<const PieceTemplate> templates, const std::vector<int>& queued, Rng& rng) {
  const float r = std::min(rng.Value(), kAlwaysDrawn);
  std::vector<int> candidates, unqueued;
  for (int kind = 0; kind < static_cast<int>(templates.size()); ++kind) {
    if (std::ranges::find(queued, kind) != queued.end()) continue;
    unqueued.push_back(kind);
    if (templates[kind].probability >= r) candidates.push_back(kind);
  }
  // When no kind passes the draw, the choice falls back to whatever is not queued. The queue must
  // leave at least one kind out, or there is nothing to pick.
  return rng.Pick(candidates.empty() ? unqueued : candidates);
}

int PieceQueue::Start(Rng& rng) {
  queue_.clear();
  for (int i = 0; i < kPreviewLength; ++i) queue_.push_back(Draw(rng));
  // The first piece is drawn after the preview, not taken from it, so the queue keeps its full
  // length.
  return Draw(rng);
}

int PieceQueue::Next(Rng& rng) {
  // Start must have run before, as an empty queue has no front. The front leaves before the new
  // draw, and the length stays the same.
  const int front = queue_.front();
  queue_.erase(queue_.begin());
  queue_.push_back(Draw(rng));
  return front;
}

}  // namespace merivalo::falling_blocks
