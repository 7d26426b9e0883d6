#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/random.h"

// The well, the pieces and the draw of the next ones, as plain values. Rows grow upwards here:
// row 0 is the bottom of the well, and pieces fall towards it.
namespace merivalo::falling_blocks {

inline constexpr GridShape kWell{10, 20};
// Where a new piece's origin appears.
inline constexpr Cell kSpawnCell{kWell.columns / 2, kWell.rows - 2};
inline constexpr int kPreviewLength = 3;

namespace way {
inline constexpr Cell kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1}, kUp{0, 1};
}  // namespace way

struct PieceTemplate {
  // The blocks, as steps from the origin; none lies more than a row above it.
  std::array<Cell, 4> blocks;
  // A square looks the same however it turns, and so does not turn.
  bool lock_rotation = false;
  // Its weight in the draw: at 0.8 or more it is always a candidate.
  float probability = 1;
};

// I, O, T, S, Z, J and L, in this order; a piece's kind is its place here.
std::span<const PieceTemplate> Templates();

// 0 is a free cell; otherwise the kind of the piece that left the block there, plus one.
using Well = Grid<int>;

inline Well EmptyWell() { return Well(kWell, 0); }
inline bool Free(const Well& well, Cell cell) { return well.Contains(cell) && well[cell] == 0; }

struct FallingPiece {
  int kind = 0;
  Cell origin = kSpawnCell;
  std::array<Cell, 4> offsets;

  static FallingPiece Of(int kind, Cell origin = kSpawnCell);
  std::array<Cell, 4> Cells() const;
};

// The piece's cells that are off the well or taken.
int Overlaps(const Well& well, const FallingPiece& piece);
// Moves the piece by `step` when every block's target cell is free.
bool Move(const Well& well, FallingPiece& piece, Cell step);
// A quarter turn clockwise about the origin, with up to six kicks: up, right and left by one cell,
// then by two. The piece keeps its old place when none of them fits.
bool Rotate(const Well& well, FallingPiece& piece);
// The free cells straight below `cell`; -1 when `cell` itself is taken.
int DistanceToBottom(const Well& well, Cell cell);
// How far a hard drop takes the piece.
int DropDistance(const Well& well, const FallingPiece& piece);
// Writes the piece's blocks into the well; those off the well are lost.
void Settle(Well& well, const FallingPiece& piece);

// From the bottom up.
std::vector<int> FullRows(const Well& well);
// Takes the rows out and lets what lay above them come down.
void ClearRows(Well& well, std::span<const int> rows);

// For every cell, the free cells below it in its column.
Grid<int> MagnetCounts(const Well& well);
// Lets every block fall by its count, closing each column's holes.
void ApplyMagnet(Well& well, const Grid<int>& counts);
// Lifts a piece that blocks fell into to the first place above where it fits, within the well.
// False when there is none: the piece is left where it was.
bool LiftClear(const Well& well, FallingPiece& piece);

// 1 for the first rows, then a level about every ten, rounded half to even as the game always has.
int Level(int rows);

// A piece of `templates` that is not queued, chosen by weight; when the weights rule every one
// out, one of those not queued at random.
int DrawPiece(std::span<const PieceTemplate> templates, const std::vector<int>& queued, Rng& rng);

// The preview: the pieces that come next, all different, the front first.
class PieceQueue {
 public:
  // Fills the queue and draws the first piece, which is none of those queued.
  int Start(Rng& rng);
  // The front comes out, and a draw among the others refills the queue.
  int Next(Rng& rng);
  const std::vector<int>& Pieces() const { return queue_; }

  int Draw(Rng& rng) const { return DrawPiece(Templates(), queue_, rng); }

 private:
  std::vector<int> queue_;
};

}  // namespace merivalo::falling_blocks
