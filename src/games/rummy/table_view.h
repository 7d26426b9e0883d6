#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"

namespace merivalo {
class CanvasGroup;
class DropTarget;
}  // namespace merivalo

namespace merivalo::rummy {

// Where a card is dropped to close the game. It is seen while the player's hand may close.
class CloseGameArea : public Component {
 public:
  DropTarget& Target() const { return *target_; }
  bool Shown() const { return shown_; }
  void SetShown(bool shown);

 private:
  void OnCreate() override;

  DropTarget* target_ = nullptr;
  bool shown_ = false;
  Tween scale_;
};

// Two dark panels that cover what is not to be touched now: the hand until a card is picked,
// and the piles until one is dropped. An unseen veil lets touches through.
class FocusVeils : public Component {
 public:
  FocusVeils(Object& pick_area, Object& drop_area);

  void Set(bool pick_on, bool drop_on);

 private:
  struct Veil {
    CanvasGroup* group = nullptr;
    bool on = false;
    Tween fade;
  };
  void Turn(Veil& veil, bool on) const;

  Veil _pickCardVeil;
  Veil _dropCardVeil;
};

}  // namespace merivalo::rummy
