/*
 * Keeps the squares of the board and previews, in each late update, where the carried piece would
 * land. The preview is drawn as TEMP_BLOCK squares and listed in tempUsedSquares, while
 * shadowPiecePlaced tells the drop target whether a release may land. Once it does,
 * PlaceShadowPiece turns that same list into blocks, clears the lines they fill and reports the
 * result, so the dragged piece must still exist at that point.
 */
#include "games/block_puzzle/board.h"

#include "engine/render/shape.h"
#include "games/block_puzzle/drag.h"
#include "games/block_puzzle/effects.h"
#include "games/block_puzzle/look.h"
#include "games/block_puzzle/resizers.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/drag_drop.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kRadius = 12;
constexpr Color kRimColor = Color::Hex(0x5A73E8);
constexpr float kShakeSeconds = 2.5f;

}  // namespace

void Board::OnCreate() {
  object().Add<Shape>(kBoardColor, kRadius);
  object().Add<Shape>(kRimColor, kRadius).stroke = 2;
  // A piece is dropped here only where its preview fits.
  object().Add<DropTarget>().SetRule(this, [this](const Draggable&) { return shadowPiecePlaced; });
  GetSquares();
}

void Board::GetSquares() {
  const float margin = resizer_.squareOffset;
  Object& grid = object().Child("Squares").Span({margin, margin}, {1 - margin, 1 - margin});
  for (const Cell cell : kBoard.Cells()) {
    // Rows count from the top and anchors from the bottom, hence the flip: with ten squares a
    // side, row 0 gets y 9 and spans 0.9 to 1 of the grid's height.
    const Vec2 corner{cell.column, kSide - 1 - cell.row};
    Object& square = grid.Child("Square").Span(corner / kSide, (corner + Vec2{1, 1}) / kSide);
    squares_[kBoard.IndexOf(cell)] = &square.Add<Square>(cell);
  }
}

Grid Board::Blocks() const {
  Grid grid;
  for (int i = 0; i < kSquareCount; ++i) grid[i] = squares_[i]->Content() == ContentType::BLOCK;
  return grid;
}

Rect Board::Extent() const { return squares_[0]->object().Parent()->WorldRect(); }

// Late, so that the dragged piece has already followed the pointer.
void Board::LateUpdate() {
  ResetTempUsedSquares();
  if (!drag_.isDragging) return;
  shadowPiecePlaced = CheckShadowPiece();
  for (const Cell cell : tempUsedSquares) {
    At(cell).SetContent(ContentType::TEMP_BLOCK, drag_.Dragged().Info().color_);
  }
}

void Board::ResetTempUsedSquares() {
  for (const Cell cell : std::exchange(tempUsedSquares, {})) {
    At(cell).SetContent(ContentType::EMPTY);
  }
}

bool Board::CheckShadowPiece() {
  const DraggingPiece& piece = drag_.Dragged();
  if (!IsPieceOverBoard(piece)) return false;
  const Square* corner = GetSquareUnderPoint(piece.WorldPositionOf({0, 0}));
  if (!corner) return false;
  const auto covered = CanBePlacedInSquare(Blocks(), piece.Info().GetSquares(), corner->cell);
  if (covered) tempUsedSquares = *covered;
  return covered.has_value();
}

Placement Board::PlaceShadowPiece() {
  PlaySound(placePieceClip_);
  std::vector<Vec2> positions;
  // Taking the list empties it; otherwise the next LateUpdate would set these squares to EMPTY and
  // wipe out the new blocks.
  for (const Cell cell : std::exchange(tempUsedSquares, {})) {
    positions.push_back(At(cell).object().WorldPosition());
    At(cell).SetContent(ContentType::BLOCK, drag_.Dragged().Info().color_);
  }
  // The full lines are all found before a square is emptied, so a block where a full row and a
  // full column cross counts for both.
  const Lines full = FullLines(Blocks());
  if (full.Count() > 0) {
    const bool defused = RemoveFilledRowsAndCols(full);
    // Two lines play the second clip; more lines than clips, or a lightning cleared away, play the
    // last.
    const bool grandest = defused || full.Count() > std::ssize(lineSoundClips_);
    PlaySound(grandest ? lineSoundClips_.back() : lineSoundClips_[full.Count() - 1]);
  }
  return {static_cast<int>(positions.size()), full.Count(), GetCenterPoint2D(positions)};
}

bool Board::RemoveFilledRowsAndCols(const Lines& lines) {
  bool defused = false;
  for (const Cell cell : lines.Squares()) {
    // Asked before the reset, which takes the lightning away with the block.
    defused |= At(cell).HasLightning();
    At(cell).ResetSquare();
  }
  for (const int row : lines.rows) ShineAlong({0, row}, {kSide - 1, row});
  for (const int col : lines.cols) ShineAlong({col, kSide - 1}, {col, 0});
  return defused;
}

// From the bottom left square to the top right one.
void Board::ShineAlong(Cell first, Cell last) {
  const Object& from = At(first).object();
  from.Parent()->Child("Shine").Span(from.anchor_min, At(last).object().anchor_max).Add<Shine>();
}

void Board::ResetBoard() {
  for (Square* square : squares_) square->ResetSquare();
}

bool Board::IsPieceOverBoard(const DraggingPiece& piece) const {
  const Version& shape = piece.Info().GetSquares();
  // Two opposite corners are enough, as the board is a rectangle: for a piece of 3 columns and 2
  // rows these are {0, 0} and {2, 1}.
  return IsPointOverBoard(piece.WorldPositionOf({0, 0})) &&
         IsPointOverBoard(piece.WorldPositionOf({shape.cols - 1, shape.rows - 1}));
}

Square* Board::GetSquareUnderPoint(Vec2 point) const {
  for (Square* square : squares_) {
    if (square->IsPointInSquare(point)) return square;
  }
  return nullptr;
}

void Board::SetSquaresWorldCornersDelayed() {
  for (Square* square : squares_) square->SetWorldCornersDelayed();
}

void Board::SetStony(bool stony) {
  for (Square* square : squares_) {
    if (square->Content() == ContentType::BLOCK) square->ActivateStonyMode(stony);
  }
}

void Board::SetShake(bool shake) {
  // The shake loops until killed, so an old one must go before another starts.
  shake_.Kill();
  // The resizer would put the board back in its place each frame.
  resizer_.SetEnabled(!shake);
  if (shake) shake_ = tween::Shake(object(), kShakeSeconds, 3, 24).Loops(kForever);
}

}  // namespace merivalo::block_puzzle
