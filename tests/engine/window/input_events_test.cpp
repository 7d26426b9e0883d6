/*
 * Feeds handmade SDL events to DeliverInput and reads the resulting pointer and key state. Send
 * passes the window size along and steps the engine once, so each check sees the state of the
 * frame that took the event. SDL counts y downwards from the top left, while the engine's origin
 * is the middle with y up.
 */
#include "engine/window/input_events.h"

#include <SDL2/SDL_events.h>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

// As at high dpi, the window is half as large as the screen's 540x1080 pixels.
class InputEventsTest : public EngineTest {
 protected:
  void Send(const SDL_Event& event) {
    DeliverInput(event, {270, 540});
    Step();
  }
  static SDL_Event Click(Uint32 mouse, Uint8 button = SDL_BUTTON_LEFT) {
    // A quarter of the way across and down: on a view of 360 by 720 that is about (-90, 180).
    return {.button = {
                .type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = button, .x = 67, .y = 135}};
  }
};

TEST_F(InputEventsTest, OnlyTheLeftButtonOfARealMousePresses) {
  Send(Click(0, SDL_BUTTON_RIGHT));
  // SDL sends mouse events of its own for touches, marked by this id; taking them too would count
  // a touch twice.
  Send(Click(SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(Pointer().held);

  Send(Click(0));
  EXPECT_TRUE(Pointer().held);
  EXPECT_LT(Distance(Pointer().position, {-90, 180}), 1);
}

TEST_F(InputEventsTest, TheMouseDoesNotMoveATouch) {
  Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.75f, .y = 0.75f}});
  // Its coordinates are zero, so a mouse that was heeded would pull the pointer to the corner.
  Send({.motion = {.type = SDL_MOUSEMOTION}});
  EXPECT_TRUE(Pointer().held);
  EXPECT_LT(Distance(Pointer().position, {90, -180}), 1);

  Send({.tfinger = {.type = SDL_FINGERUP}});
  EXPECT_TRUE(Pointer().released);
}

TEST_F(InputEventsTest, KeysArriveUnderTheirNames) {
  const std::pair<SDL_Keycode, Key> cases[] = {{SDLK_ESCAPE, Key::Back},
                                               {SDLK_z, Key::Z},
                                               {SDLK_9, Key::Digit9},
                                               {SDLK_KP_9, Key::Digit9},
                                               {SDLK_KP_0, Key::Digit0}};
  for (const auto& [code, key] : cases) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
    EXPECT_TRUE(KeyPressed(key)) << code;
    Send({.key = {.type = SDL_KEYUP, .keysym = {.sym = code}}});
    EXPECT_FALSE(KeyHeld(key)) << code;
  }
}

}  // namespace
}  // namespace merivalo
