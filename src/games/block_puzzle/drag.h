#pragma once

#include "engine/anim/tween.h"
#include "games/block_puzzle/piece_view.h"

namespace merivalo::Blocks {

class BoardResizer;
class DraggablePiece;

// The copy of a tray piece that follows the pointer.
class DraggingPiece : public PieceView {
 public:
  using PieceView::PieceView;
};

// Carries that copy: up from the tray to above the finger, along with it, and back if need be.
class DraggingPieceContainer : public Component {
 public:
  explicit DraggingPieceContainer(const BoardResizer& resizer) : boardResizer_(resizer) {}

  // The lift is over, and the copy follows the target.
  bool isDragging = false;

  // Only between CreateDraggingPiece and the end of the drag.
  const DraggingPiece& Dragged() const { return *draggingPiece_; }

  void CreateDraggingPiece(DraggablePiece& usedDraggablePiece, Vec2 originWorldPos,
                           float originBlockSize);
  // Aims the copy one square above the finger, within `area`. `viewport` is the finger's place.
  void SetTarget(Vec2 viewport, const Object& area);
  // Flies the copy back, and then unlocks the tray.
  void SetReturning();
  // Removes the copy, and gives the tray piece its look back.
  void EndDrag();

 private:
  static constexpr float draggingPieceBlockScale_ = 0.5f;
  static constexpr Ease placeAnimCurve = Ease::OutQuad;
  static constexpr float returnDuration = 0.1f;

  // The lift and the flight back. Each calls the other off.
  void CR_MoveToDraggingPos();
  void CR_ReturnPiece();
  // `destination` is one of the two points below, and may move meanwhile.
  Tween Fly(const Vec2& destination, float blockSize, float blockScale);

  const BoardResizer& boardResizer_;
  Vec2 originWorldPos_;
  Vec2 targetWorldPosition_;
  float originBlockSize_ = 0;
  Ref<DraggablePiece> draggablePieceUsed_;
  Ref<DraggingPiece> draggingPiece_;
  Tween flight_;
};

}  // namespace merivalo::Blocks
