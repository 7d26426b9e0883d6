/*
 * Paints a piece block by block from its current orientation. SetBlockSize fits the object to the
 * piece's grid, and CenterOf places the cells from that rectangle, so drawing and WorldPositionOf
 * agree.
 */
#include "games/block_puzzle/piece_view.h"

#include "engine/render/painter.h"
#include "games/block_puzzle/look.h"

namespace merivalo::block_puzzle {

PieceView::PieceView(Piece pieceInfo, float blockSize)
    : pieceInfo_(std::move(pieceInfo)), blockSize_(blockSize) {}

Sprite PieceView::GetSprite() const {
  return hollow_ ? emptyBlockSprite : GetBlockSprite(pieceInfo_.color_);
}

void PieceView::SetBlockSize(float size) {
  const Version& shape = pieceInfo_.GetSquares();
  blockSize_ = size;
  // A shape of 3 columns and 2 rows at size 40 makes the object 120 by 80.
  object().Sized(Vec2{shape.cols, shape.rows} * size);
}

Vec2 PieceView::CenterOf(Cell cell) const {
  // Rows count downwards while y grows upwards, hence the minus: at size 40, column 1 of row 0
  // lies at (60, -20) from the top left.
  return object().LocalRect().At(anchor::kTopLeft) +
         Vec2{cell.column + 0.5, -cell.row - 0.5} * blockSize_;
}

void PieceView::Draw(Painter& painter) const {
  const Vec2 side{blockSize_, blockSize_};
  // Shrunken blocks lie on tinted glass, so that they still read as one shape.
  const Color glass = BlockOf(pieceInfo_.color_).tint.WithAlpha(1 - blockScale_);
  for (const Cell cell : pieceInfo_.GetSquares().cells) {
    const Vec2 center = CenterOf(cell);
    // At block scale 0.6 the glass has an alpha of 0.4; at full size it is skipped.
    if (glass.a > 0) painter.FillRect(Rect::Around(center, side * 0.94f), side.x * 0.2f, glass);
    painter.DrawSprite(GetSprite(), Rect::Around(center, side * blockScale_));
  }
}

}  // namespace merivalo::block_puzzle
