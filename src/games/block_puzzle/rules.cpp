/*
 * Holds the rules as functions without state of their own: fitting pieces, finding full lines,
 * dealing, laying out the tray and choosing a lightning's square. Chance comes only from the Rng
 * passed in. Dealing builds on the placement test, which takes the top left corner of a shape's
 * box and returns the squares it would cover.
 */
#include "games/block_puzzle/rules.h"

#include <array>
#include <numeric>

namespace merivalo::block_puzzle {
namespace {

// Has to match the longest picture in CreatePieces, or the fixed tray layout would reserve too
// little room.
constexpr int kLongestPiece = 5;

}  // namespace

Grid GridOf(const Cells& cells) {
  Grid grid;
  for (const Cell cell : cells) grid.set(kBoard.IndexOf(cell));
  return grid;
}

std::optional<Cells> CanBePlacedInSquare(const Grid& taken, const Version& shape, Cell corner) {
  // Only the far corner of the box is tested, so `corner` itself must already lie on the board.
  if (!kBoard.Contains(corner + Cell{shape.cols - 1, shape.rows - 1})) return std::nullopt;
  for (const Cell cell : shape.cells) {
    if (taken[kBoard.IndexOf(corner + cell)]) return std::nullopt;
  }
  Cells covered = shape.cells;
  for (Cell& cell : covered) cell = corner + cell;
  return covered;
}

std::optional<Cells> CanBePLaced(const Grid& taken, const Version& shape) {
  for (const Cell corner : kBoard.Cells()) {
    if (auto covered = CanBePlacedInSquare(taken, shape, corner)) return covered;
  }
  return std::nullopt;
}

// A square where a full row crosses a full column is listed twice, so the size of the list can
// exceed the number of squares. GridOf merges such pairs.
Cells Lines::Squares() const {
  Cells squares;
  for (const int row : rows) {
    for (int col = 0; col < kSide; ++col) squares.push_back({col, row});
  }
  for (const int col : cols) {
    for (int row = 0; row < kSide; ++row) squares.push_back({col, row});
  }
  return squares;
}

Lines FullLines(const Grid& blocks) {
  Lines full;
  // `line` serves as a row for one count and as a column for the other. Nothing is cleared here,
  // so a row and a column that share a square are both found.
  for (int line = 0; line < kSide; ++line) {
    int in_row = 0, in_col = 0;
    for (int along = 0; along < kSide; ++along) {
      in_row += blocks[kBoard.IndexOf({along, line})];
      in_col += blocks[kBoard.IndexOf({line, along})];
    }
    if (in_row == kSide) full.rows.push_back(line);
    if (in_col == kSide) full.cols.push_back(line);
  }
  return full;
}

// 10 for the first line, 20 for the second, and so on.
int LineBonus(int lines) { return 10 * lines * (lines + 1) / 2; }

std::vector<Piece> DealPieces(const std::vector<Piece>& table, int count, bool ensurePlaceable,
                              Grid blocks, Rng& rng) {
  std::vector<Piece> dealt;
  const auto wanting = [&] { return std::ssize(dealt) < count; };
  // Goes from the largest shape to the smallest. Asked for three on an empty board with enough
  // room, it deals the nine-block square and then the first two orientations of the GREEN corner.
  for (auto entry = table.rbegin(); ensurePlaceable && entry != table.rend(); ++entry) {
    for (Piece piece = *entry; wanting() && piece.versionIndex_ < std::ssize(piece.squaresList_);
         ++piece.versionIndex_) {
      if (const auto claimed = CanBePLaced(blocks, piece.GetSquares())) {
        // Marks the place as taken in this function's own copy of the board, so that the dealt
        // pieces fit together and not just one by one. Pieces drawn at random afterwards have no
        // such promise.
        blocks |= GridOf(*claimed);
        dealt.push_back(piece);
      }
    }
  }
  while (wanting()) dealt.emplace_back(rng.Pick(table)).SetRandomRotation(rng);
  return dealt;
}

std::vector<TargetInfo> LayOutTray(const std::vector<Version>& shapes, Vec2 room, float max_cell,
                                   bool adaptive) {
  // Starts at -1 because there is one gap fewer than shapes: widths 3 and 2 give -1 + 4 + 3 = 6
  // cells.
  Vec2 span{-1, 0};
  for (const Version& shape : shapes) {
    span = {span.x + shape.cols + 1, std::max<float>(span.y, shape.rows)};
  }
  // The fixed layout reserves room for the longest pieces, so the cell size does not change with
  // the deal. Three of them would need 3 * 6 - 1 = 17 cells.
  const Vec2 reserved = adaptive ? span : Vec2{kTraySize * (kLongestPiece + 1) - 1, kLongestPiece};
  const float cell = std::min({room.x / reserved.x, room.y / reserved.y, max_cell});

  std::vector<TargetInfo> targets;
  // The row is centred on 0. With cells of 20 and widths 3 and 2 it starts at -60, and the centres
  // fall at -30 and 40.
  float left = -cell * span.x / 2;
  for (const Version& shape : shapes) {
    targets.push_back({left + cell * shape.cols / 2, cell});
    left += cell * (shape.cols + 1);
  }
  return targets;
}

// Takes the first row with a candidate in shuffled order, so such rows are equally likely however
// many candidates they hold. Without any candidate there is no result.
std::optional<Cell> PickLightningSquare(const Grid& candidates, Rng& rng) {
  std::array<int, kSide> rows;
  std::iota(rows.begin(), rows.end(), 0);
  rng.Shuffle(rows);
  for (const int row : rows) {
    Cells in_row;
    for (int col = 0; col < kSide; ++col) {
      if (candidates[kBoard.IndexOf({col, row})]) in_row.push_back({col, row});
    }
    if (!in_row.empty()) return rng.Pick(in_row);
  }
  return std::nullopt;
}

// The middle of the bounding box and not the average: x values of 0, 0 and 10 give 5.
Vec2 GetCenterPoint2D(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
  return Vec2{left.x + right.x, bottom.y + top.y} / 2;
}

}  // namespace merivalo::block_puzzle
