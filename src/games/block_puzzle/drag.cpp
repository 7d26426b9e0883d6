#include "games/block_puzzle/drag.h"

#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/resizers.h"
#include "games/block_puzzle/tray.h"

namespace merivalo::Blocks {

void DraggingPieceContainer::CreateDraggingPiece(DraggablePiece& usedDraggablePiece,
                                                 Vec2 originWorldPos, float originBlockSize) {
  EndDrag();
  draggablePieceUsed_ = &usedDraggablePiece;
  originWorldPos_ = targetWorldPosition_ = originWorldPos;
  originBlockSize_ = originBlockSize;
  usedDraggablePiece.SetDragging(true);

  const Piece& piece = usedDraggablePiece.Info();
  draggingPiece_ = &object().Child("DraggingPiece").Add<DraggingPiece>(piece, originBlockSize);
  object().Sized(Vec2{piece.GetSquares().cols, piece.GetSquares().rows} * boardResizer_.blockSize);
  object().SetWorldPosition(originWorldPos);
  CR_MoveToDraggingPos();
}

void DraggingPieceContainer::CR_MoveToDraggingPos() {
  Fly(targetWorldPosition_, boardResizer_.blockSize, draggingPieceBlockScale_)
      .OnComplete({this, [this] { isDragging = true; }});
}

void DraggingPieceContainer::SetTarget(Vec2 viewport, const Object& area) {
  const Vec2 half = object().Size() / 2;
  const Vec2 wanted = area.LocalRect().At(viewport) + Vec2{0, half.y + boardResizer_.blockSize};
  const Rect allowed = area.LocalRect().Inset(Insets::Sides(half.x, half.y));
  targetWorldPosition_ = area.ToWorld()({std::clamp(wanted.x, allowed.min.x, allowed.max.x),
                                         std::clamp(wanted.y, allowed.min.y, allowed.max.y)});
  if (isDragging) object().SetWorldPosition(targetWorldPosition_);
}

void DraggingPieceContainer::SetReturning() {
  isDragging = false;
  CR_ReturnPiece();
}

void DraggingPieceContainer::CR_ReturnPiece() {
  const auto land = [this] {
    EndDrag();
    Game::Instance->SetInteractable(true);
  };
  Fly(originWorldPos_, originBlockSize_, 1).OnComplete({this, land});
}

void DraggingPieceContainer::EndDrag() {
  isDragging = false;
  flight_.Kill();
  if (draggablePieceUsed_) std::exchange(draggablePieceUsed_, {})->SetDragging(false);
  if (draggingPiece_) draggingPiece_->object().DestroyAtOnce();
}

Tween DraggingPieceContainer::Fly(const Vec2& destination, float blockSize, float blockScale) {
  DraggingPiece& copy = *draggingPiece_;
  const auto step = [=, this, &copy, &destination, from = object().WorldPosition(),
                     size = copy.BlockSize(), scale = copy.BlocksScale()](float t) {
    object().SetWorldPosition(Lerp(from, destination, t));
    copy.SetBlockSize(Lerp(size, blockSize, t));
    copy.SetBlocksScale(Lerp(scale, blockScale, t));
  };
  flight_.Kill();
  return flight_ = tween::Progress(copy, returnDuration, step).Eased(placeAnimCurve);
}

}  // namespace merivalo::Blocks
