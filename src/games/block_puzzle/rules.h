#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "games/block_puzzle/pieces.h"

namespace merivalo::block_puzzle {

inline constexpr int kSide = 10;
inline constexpr GridShape kBoard{kSide, kSide};
inline constexpr int kSquareCount = kBoard.Count();
inline constexpr int kTraySize = 3;

// A set of the board's squares, by their numbers.
using Grid = std::bitset<kSquareCount>;
using Cells = std::vector<Cell>;

Grid GridOf(const Cells& cells);

// The squares that `shape` covers with its top left at `corner`. None when it would leave the
// board or cover a `taken` square.
std::optional<Cells> CanBePlacedInSquare(const Grid& taken, const Version& shape, Cell corner);
// The same for the first place, in reading order, where it fits.
std::optional<Cells> CanBePLaced(const Grid& taken, const Version& shape);

struct Lines {
  std::vector<int> rows;
  std::vector<int> cols;

  int Count() const { return static_cast<int>(rows.size() + cols.size()); }
  // A crossing comes twice.
  Cells Squares() const;
};

Lines FullLines(const Grid& blocks);
// What clearing `lines` at once is worth, in blocks.
int LineBonus(int lines);

// `count` new pieces for the tray. With `ensurePlaceable` they are, as far as there are any, the
// largest ones that fit side by side; the others are random.
std::vector<Piece> DealPieces(const std::vector<Piece>& table, int count, bool ensurePlaceable,
                              Grid blocks, Rng& rng);

// Where a piece stands in the tray, from the tray's centre, and how large its cells are there.
struct TargetInfo {
  float xPosition_ = 0;
  float blockSize_ = 0;
};

// Centres `shapes` in a row, one cell apart. An `adaptive` row is as large as these very shapes
// allow; another leaves room for the largest that there are.
std::vector<TargetInfo> LayOutTray(const std::vector<Version>& shapes, Vec2 room, float max_cell,
                                   bool adaptive);

// One of the `candidates`: every row that has any is equally likely.
std::optional<Cell> PickLightningSquare(const Grid& candidates, Rng& rng);

// The middle of the points' bounding box.
Vec2 GetCenterPoint2D(const std::vector<Vec2>& points);

}  // namespace merivalo::block_puzzle
