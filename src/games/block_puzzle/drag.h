#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "games/block_puzzle/piece_view.h"

namespace merivalo::block_puzzle {

class BoardResizer;
class DraggablePiece;

// The copy of a tray piece that follows the pointer.
class DraggingPiece : public PieceView {
 public:
  using PieceView::PieceView;
};

// The lifted copy: it grows from the tray piece to the board's size on its way up to the finger,
// and shrinks back on its way home. The tray piece's Draggable carries it.
class DraggingPieceContainer : public Component {
 public:
  explicit DraggingPieceContainer(const BoardResizer& resizer) : boardResizer_(resizer) {}

  // The lift is over, and the copy hangs at the finger.
  bool isDragging = false;

  // Only between CreateDraggingPiece and the end of the drag.
  const DraggingPiece& Dragged() const { return *draggingPiece_; }

  // Puts the copy on `carrier` where the tray piece lies, and flies it to the carrier's middle.
  void CreateDraggingPiece(DraggablePiece& usedDraggablePiece, Object& carrier);
  // Half the size of the lifted copy.
  Vec2 HalfSize() const;
  // The side of one of its blocks, once lifted.
  float BlockSize() const;
  // Shrinks the copy back to the tray piece's size while its carrier flies home.
  void SetReturning();
  // Removes the copy, and gives the tray piece its look back.
  void EndDrag();

  static constexpr float returnDuration = 0.1f;

 private:
  static constexpr float draggingPieceBlockScale_ = 0.5f;
  static constexpr Ease placeAnimCurve = Ease::OutQuad;

  // `blockScale` shrinks each block within its cell. With `from`, the copy also flies from there,
  // in the world, to the middle of its carrier.
  Tween Grow(float blockSize, float blockScale, std::optional<Vec2> from);

  const BoardResizer& boardResizer_;
  float originBlockSize_ = 0;
  Ref<DraggablePiece> draggablePieceUsed_;
  Ref<DraggingPiece> draggingPiece_;
  Tween flight_;
};

}  // namespace merivalo::block_puzzle
