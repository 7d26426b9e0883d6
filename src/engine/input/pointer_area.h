#pragma once

#include "engine/core/object.h"

namespace merivalo {

class PointerArea;

// All points are in world space.
struct PointerEvent {
  Vec2 position;
  Vec2 press_position;
  // Since the previous event.
  Vec2 delta;
  // The area that is being dragged; of interest to OnDrop.
  Ref<PointerArea> dragged;
};

// Makes its object's rectangle take the pointer. The topmost area under a press gets it; one that
// nobody subscribes to simply blocks what lies below.
class PointerArea : public Component {
 public:
  // False: it still stops the pointer, but does not respond.
  bool interactable = true;
  // Grows the area beyond the rectangle on every side.
  float padding = 0;

  // Up goes to the pressed area, wherever the pointer is and even once the area is hidden.
  Event<const PointerEvent&> OnDown, OnUp;
  // Released over the pressed area, without a drag in between.
  Event<const PointerEvent&> OnTap;
  // A drag goes to the nearest area, from the pressed one upwards, that takes it. The area under
  // the pointer and the dragged object gets OnDrop before the dragged one gets OnDragEnd.
  Event<const PointerEvent&> OnDragBegin, OnDrag, OnDragEnd, OnDrop;
  Event<const PointerEvent&> OnEnter, OnExit;

  // Running and interactable, as are all groups above it.
  bool Responds() const;
  // The pointer went down here, is still down over it, and has not begun a drag.
  bool Pressed() const;

  // By default an area takes a drag in any direction if a drag event has a subscriber.
  virtual bool TakesDrag(Vec2 direction) const;
  // True takes a press away from the areas within this one, as a gliding list does.
  virtual bool CatchesPress() const { return false; }
  // Offered from the area under the pointer upwards, until one returns true.
  virtual bool TakeWheel(Vec2 /*notches*/) { return false; }
};

// The area that a press at `world` would go to, or null.
PointerArea* HitTest(Vec2 world);

}  // namespace merivalo
