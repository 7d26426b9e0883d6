/*
 * Turns arrow keys and pointer drags into grid steps. Update records the pointer each frame and
 * marks the start on a press; checkSwipe compares the two points, and Report hands a clear move to
 * the callback.
 */
#include "shell/kit/swipe_detector.h"

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace merivalo {

std::optional<Cell> ArrowKeyPressed() {
  if (KeyPressed(Key::Left)) return step::kLeft;
  if (KeyPressed(Key::Right)) return step::kRight;
  if (KeyPressed(Key::Up)) return step::kUp;
  if (KeyPressed(Key::Down)) return step::kDown;
  return std::nullopt;
}

void SwipeDetector::Update() {
  const PointerState& pointer = Pointer();
  fingerDown = Camera::WorldToScreen(pointer.position);
  if (pointer.pressed) fingerUp = fingerDown;
  if (fingerUp && (pointer.released || (pointer.held && !detectSwipeOnlyAfterRelease)))
    checkSwipe();
  // Cleared after the check, so that the frame of the release can still use the start point.
  if (!pointer.held) fingerUp.reset();
}

void SwipeDetector::checkSwipe() {
  // Rounded, since the way through world space leaves whole pixels a hair off.
  const int dx = RoundToEven(fingerDown.x - fingerUp->x);
  const int dy = RoundToEven(fingerDown.y - fingerUp->y);
  // Both tests are strict: at a threshold of 20, a move of 20 does nothing, and neither does an
  // exact diagonal of 30 by 30.
  if (std::abs(dy) > SWIPE_THRESHOLD && std::abs(dy) > std::abs(dx)) {
    dy > 0 ? Report("UP", step::kUp) : Report("Down", step::kDown);
  } else if (std::abs(dx) > SWIPE_THRESHOLD && std::abs(dx) > std::abs(dy)) {
    dx > 0 ? Report("Right", step::kRight) : Report("Left", step::kLeft);
  }
}

void SwipeDetector::Report(const char* name, Cell step) {
  Log("Swipe {}", name);
  // Measuring starts afresh from here, so the same drag must travel past the threshold again to
  // give another swipe.
  fingerUp = fingerDown;
  on_swipe_(step);
}

}  // namespace merivalo
