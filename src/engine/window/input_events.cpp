/*
 * Translates SDL events into calls on Input. Echoes between mouse and touch are dropped first, so
 * that one press does not arrive twice; then positions become screen coordinates with y counted
 * upwards, and key symbols become the engine's keys. Events and keys with no counterpart are
 * ignored.
 */
#include "engine/window/input_events.h"

#include <SDL.h>

#include <optional>

#include "engine/core/camera.h"
#include "engine/input/input.h"

namespace merivalo {
namespace {

// Empty for a key the engine does not know. Letters and digits are mapped by their distance from
// the first of their run, so Key must keep A to Z and Digit0 to Digit9 in order.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_KP_0:
      return Key::Digit0;
  }
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return KeyAfter(Key::A, key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return KeyAfter(Key::Digit0, key.sym - SDLK_0);
  // SDL puts the keypad's 0 after its 9, so 0 has its own case above and this run starts at 1: for
  // keypad 7 the distance is 6, and 6 + 1 gives Digit7.
  if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9) {
    return KeyAfter(Key::Digit0, key.sym - SDLK_KP_1 + 1);
  }
  return std::nullopt;
}

// From fractions of the window, counted from its top left.
Vec2 ToScreen(float x, float y) { return Vec2{x, 1 - y} * Camera::ScreenSize(); }

// SDL repeats a touch as a mouse event and may repeat the mouse as a touch.
bool IsEcho(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEMOTION:
      return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default:
      return false;
  }
}

}  // namespace

void DeliverInput(const SDL_Event& event, Vec2 window_size) {
  if (IsEcho(event)) return;
  // Half a unit is added to aim at the middle of the one under the pointer: in a window 400 wide,
  // x = 199 gives 199.5 / 400.
  const auto mouse = [&](const auto& at) {
    return ToScreen((at.x + 0.5f) / window_size.x, (at.y + 0.5f) / window_size.y);
  };
  // The mouse is finger 0.
  const auto touch = [&](void (*deliver)(Vec2, long)) {
    // Moved up by one so that SDL's finger 0 does not collide with the mouse.
    deliver(ToScreen(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId + 1);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PointerDown(mouse(event.button));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PointerUp(mouse(event.button));
      break;
    case SDL_MOUSEMOTION:
      return Input::PointerMove(mouse(event.motion));
    case SDL_MOUSEWHEEL:
      return Input::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return touch(Input::PointerDown);
    case SDL_FINGERMOTION:
      return touch(Input::PointerMove);
    case SDL_FINGERUP:
      return touch(Input::PointerUp);
    case SDL_KEYDOWN:
      // A held key counts once: SDL's repeats are dropped here.
      if (const auto key = KeyOf(event.key.keysym); key && !event.key.repeat) Input::KeyDown(*key);
      break;
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym)) Input::KeyUp(*key);
      break;
  }
}

}  // namespace merivalo
