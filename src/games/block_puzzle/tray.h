#pragma once

#include "engine/anim/tween.h"
#include "games/block_puzzle/piece_view.h"
#include "games/block_puzzle/rules.h"

namespace merivalo {
class Draggable;
class PointerArea;
}  // namespace merivalo

namespace merivalo::block_puzzle {

class Board;
class BoardResizer;

// A piece in the tray.
class DraggablePiece : public PieceView {
 public:
  using PieceView::PieceView;

  // Its place in the tray, from the left.
  int draggableIndex_ = 0;

  // One that fits nowhere is dimmed and cannot be picked up.
  void SetPlaceable(bool canBePlaced);
  bool Placeable() const { return canBePlaced_; }
  // While its copy is dragged, only its outline stays behind.
  void SetDragging(bool dragging);

  // Slides to `target`, and then unlocks the tray.
  void StartReposition(TargetInfo target, Ease curve, float duration);
  // Goes there at once, or makes it the end of the slide under way.
  void SetTarget(TargetInfo target);

  Draggable& Drag() const { return *drag_; }

 private:
  void OnCreate() override;
  Tween CR_Reposition(float duration);
  void Place(Vec2 position, float blockSize);

  bool canBePlaced_ = true;
  TargetInfo targetInfo_;
  Tween slide_;
  PointerArea* grip_ = nullptr;
  Draggable* drag_ = nullptr;
};

// The tray: three pieces, each replaced as soon as it has been placed.
class DraggablePieceManager : public Component {
 public:
  // New pieces slide in from `pieceSpawnPos`.
  DraggablePieceManager(const Board& board, const BoardResizer& resizer,
                        const Object& pieceSpawnPos)
      : board_(board), boardResizer(resizer), pieceSpawnPos_(pieceSpawnPos) {}

  const std::vector<DraggablePiece*>& Pieces() const { return pieceList_; }

  void FillPiecesWithDelay(float delay, bool ensurePlaceable);
  void FillPieces(bool ensurePlaceable);
  void DestroyAndRefill(int indexToDestroy);
  void DestroyAllPieces();
  // Lines the pieces up, and ends the match when none of them fits.
  void RepositionPieces();

 private:
  static constexpr Ease repositionCurve = Ease::OutCubic;
  static constexpr float repositionDuration = 0.5f;

  void Update() override;
  std::vector<TargetInfo> Targets() const;

  const Board& board_;
  const BoardResizer& boardResizer;
  const Object& pieceSpawnPos_;
  std::vector<DraggablePiece*> pieceList_;
  Vec2 laid_out_for_;
};

}  // namespace merivalo::block_puzzle
