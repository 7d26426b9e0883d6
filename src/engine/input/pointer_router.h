#pragma once

#include "engine/core/engine.h"
#include "engine/input/pointer_area.h"

namespace merivalo {

// Turns the doings of the one pointer, in world space, into the events of pointer areas.
class PointerRouter : public Subsystem {
 public:
  // `drag_threshold` is in dp.
  void Press(Vec2 position, float drag_threshold);
  void Move(Vec2 position);
  void Release();
  // Ends the press without a tap or a drop.
  void Cancel();
  // The pointer is over nothing any more, as when a finger lifts.
  void Leave() { Hover(nullptr); }
  void Wheel(Vec2 notches);

  bool IsPressed(const PointerArea& area) const;

 private:
  // From a press to its release.
  struct Gesture {
    Vec2 origin;
    float drag_threshold = 0;
    // What the press fell on. It is `pressed` only if it responded.
    Ref<PointerArea> hit, pressed, dragged;
    bool dragging = false;
  };

  void Hover(PointerArea* area);
  void Drag(Vec2 delta);
  void End(bool completed);
  PointerEvent EventOf(const Gesture& gesture, Vec2 delta = {}) const;

  Vec2 position_;
  Ref<PointerArea> hovered_;
  Gesture gesture_;
};

}  // namespace merivalo
