#pragma once

#include "engine/core/math.h"

namespace merivalo {

// Back is Esc. Letters follow A in alphabetical order, and digits Digit0.
enum class Key {
  Back,
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,
  Backspace,
  A,
  D = A + 3,
  Z = A + 25,
  Digit0,
  Digit9 = Digit0 + 9,
};

// `KeyAfter(Key::A, 2)` is C.
constexpr Key KeyAfter(Key first, int steps) { return Key{static_cast<int>(first) + steps}; }

// The one pointer that the mouse and the first finger feed. `pressed` and `released` hold for one
// frame, possibly the same one.
struct PointerState {
  Vec2 position;  // In world space.
  bool pressed = false;
  bool held = false;
  bool released = false;
  // Where the latest press began.
  Vec2 press_position;
};

// Polled input. Widgets do not block it.
const PointerState& Pointer();
bool KeyPressed(Key key);
bool KeyHeld(Key key);

// How the window, the driver and tests deliver input; it takes effect in the next frame. Points are
// in screen space. `finger` tells touches apart, and the mouse is finger 0. The wheel's notches are
// positive up and to the right.
namespace Input {
void PointerDown(Vec2 screen, long finger = 0);
void PointerMove(Vec2 screen, long finger = 0);
void PointerUp(Vec2 screen, long finger = 0);
// Releases the pointer where it is, without a tap.
void PointerCancel();
void Wheel(Vec2 notches);
void KeyDown(Key key);
void KeyUp(Key key);

// How far, in pixels, a press must move to become a drag.
float DragThreshold();
void SetDragThreshold(float pixels);
}  // namespace Input

}  // namespace merivalo
