#pragma once

#include <optional>

#include "engine/core/grid.h"
#include "engine/core/object.h"

namespace merivalo {

// The step of the first of left, right, up and down that went down in this frame.
std::optional<Cell> ArrowKeyPressed();

// Turns the pointer's travel, anywhere on the screen, into swipes. One long drag can give several.
class SwipeDetector : public Component {
 public:
  explicit SwipeDetector(Callback<Cell> on_swipe) : on_swipe_(std::move(on_swipe)) {}

  // In pixels.
  float SWIPE_THRESHOLD = 20;
  bool detectSwipeOnlyAfterRelease = false;

 private:
  void Update() override;
  void checkSwipe();
  void Report(const char* name, Cell step);

  Callback<Cell> on_swipe_;
  // The latest point, and the one that the swipe is measured from, in screen space.
  Vec2 fingerDown;
  std::optional<Vec2> fingerUp;
};

}  // namespace merivalo
