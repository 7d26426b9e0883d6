#pragma once

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace merivalo {

// A bare engine with a hand on the mouse. Points are in world space; each move takes one frame.
class PointerTest : public EngineTest {
 protected:
  void Down(Vec2 point, long finger = 0) { Send(Input::PointerDown, point, finger); }
  void Move(Vec2 point, long finger = 0) { Send(Input::PointerMove, point, finger); }
  void Up(Vec2 point, long finger = 0) { Send(Input::PointerUp, point, finger); }
  void Tap(Vec2 point) {
    Input::PointerDown(Camera::WorldToScreen(point));
    Up(point);
  }
  // Presses and moves, but does not let go.
  void Pull(Vec2 from, Vec2 to, int frames = 5) {
    Down(from);
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * i / frames);
  }

 private:
  void Send(void (*event)(Vec2, long), Vec2 point, long finger) {
    event(Camera::WorldToScreen(point), finger);
    Step();
  }
};

}  // namespace merivalo
