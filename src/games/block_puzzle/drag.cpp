/*
 * Flies a copy of a tray piece up to the finger and back. Both ways go through Grow and share
 * flight_, so one cuts the other short, and isDragging is true only from the end of the lift until
 * the return or EndDrag.
 */
#include "games/block_puzzle/drag.h"

#include "games/block_puzzle/resizers.h"
#include "games/block_puzzle/tray.h"

namespace merivalo::block_puzzle {

void DraggingPieceContainer::CreateDraggingPiece(DraggablePiece& usedDraggablePiece,
                                                 Object& carrier) {
  EndDrag();
  draggablePieceUsed_ = &usedDraggablePiece;
  originBlockSize_ = usedDraggablePiece.BlockSize();
  usedDraggablePiece.SetDragging(true);

  const Vec2 origin = usedDraggablePiece.object().WorldPosition();
  Object& copy = carrier.Child("DraggingPiece");
  draggingPiece_ = &copy.Add<DraggingPiece>(usedDraggablePiece.Info(), originBlockSize_);
  copy.SetWorldPosition(origin);
  const Action lifted{this, [this] { isDragging = true; }};
  Grow(boardResizer_.blockSize, draggingPieceBlockScale_, origin).OnComplete(lifted);
}

Vec2 DraggingPieceContainer::HalfSize() const {
  // Uses the board's block size, not the copy's, which is still growing when PickUp asks: 3 by 2
  // blocks of 40 give {60, 40}.
  const Version& shape = draggingPiece_->Info().GetSquares();
  return Vec2{shape.cols, shape.rows} * boardResizer_.blockSize / 2;
}

float DraggingPieceContainer::BlockSize() const { return boardResizer_.blockSize; }

void DraggingPieceContainer::SetReturning() {
  isDragging = false;
  Grow(originBlockSize_, 1, std::nullopt);
}

void DraggingPieceContainer::EndDrag() {
  isDragging = false;
  // Before the copy is destroyed, because the flight's step holds a reference to it.
  flight_.Kill();
  if (draggablePieceUsed_) std::exchange(draggablePieceUsed_, {})->SetDragging(false);
  if (draggingPiece_) draggingPiece_->object().DestroyAtOnce();
}

Tween DraggingPieceContainer::Grow(float blockSize, float blockScale, std::optional<Vec2> from) {
  DraggingPiece& copy = *draggingPiece_;
  // Starts from the copy's present size, so a lift cut short at 30 on its way from 20 to 40
  // shrinks back from 30.
  const auto step = [=, &copy, size = copy.BlockSize(), scale = copy.BlocksScale()](float t) {
    // The carrier may move meanwhile.
    const Object& carrier = *copy.object().Parent();
    if (from) copy.object().SetWorldPosition(Lerp(*from, carrier.WorldPosition(), t));
    copy.SetBlockSize(Lerp(size, blockSize, t));
    copy.SetBlocksScale(Lerp(scale, blockScale, t));
  };
  flight_.Kill();
  return flight_ = tween::Progress(copy, returnDuration, step).Eased(placeAnimCurve);
}

}  // namespace merivalo::block_puzzle
