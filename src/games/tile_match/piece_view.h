#pragma once

#include "engine/anim/tween.h"
#include "engine/input/pointer_area.h"
#include "engine/render/sprite.h"

namespace merivalo {
class CanvasGroup;
class Image;
}  // namespace merivalo

namespace merivalo::tile_match {

class LineView;

// One tile: it reports presses, shows that it is chosen, and leaves with a flash.
class ON_Piece : public PointerArea {
 public:
  Event<> OnPressed;

  void SetPicture(Sprite picture);
  void SetMarked(bool marked) { selectedObject_->SetActive(marked); }
  bool Marked() const { return selectedObject_->ActiveSelf(); }
  // A clue's mark throbs, since a frame alone is easily missed among sixty tiles.
  void MarkAsClue(bool marked);
  void PopIn(float delay);
  // Takes it out of play. The tile fades `path`, which may be null, with itself and destroys it.
  void Disable(LineView* path);

 private:
  void OnCreate() override;
  void PressPiece();
  void BackScaleAnimation();
  Routine DeleteAnimation(Ref<LineView> path);

  // All that is seen. It bounces while the area for the pointer keeps its size.
  Object* body_ = nullptr;
  CanvasGroup* backgroundCG_ = nullptr;
  Object* selectedObject_ = nullptr;
  CanvasGroup* successCG_ = nullptr;
  Image* pieceimage_ = nullptr;
  Tween imgAnim;
  Tween body_motion_;
};

}  // namespace merivalo::tile_match
