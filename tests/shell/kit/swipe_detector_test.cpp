/*
 * Sends single swipes through the pointer and compares the steps that the detector reports. The
 * callback appends to steps, which Swipe empties first, so each result holds one gesture.
 */
#include "shell/kit/swipe_detector.h"

#include <vector>

#include "support/pointer_test.h"

namespace merivalo {
namespace {

class Swipes : public PointerTest {
 protected:
  Swipes() {
    Root().Add<SwipeDetector>(Callback<Cell>{&owner, [this](Cell step) { steps.push_back(step); }});
    Step();
  }

  // A press, one move by `pixels` on the screen, and a release.
  std::vector<Cell> Swipe(Vec2 pixels) {
    steps.clear();
    Down({});
    // Positions are given in dp, while the threshold is in screen pixels, hence the division.
    Move(pixels / Camera::PixelsPerDp());
    Up(pixels / Camera::PixelsPerDp());
    return steps;
  }

  struct : Tracked {
  } owner;
  std::vector<Cell> steps;
};

TEST_F(Swipes, AreMoreThanTwentyPixelsAlongTheLongerAxis) {
  // Exactly 20 is too short, and 30 by 30 has no longer axis, so neither gives a step. For 25 by
  // -30 the vertical part wins, and negative y is down.
  const std::pair<Vec2, std::vector<Cell>> cases[] = {{{20, 0}, {}},
                                                      {{30, 30}, {}},
                                                      {{21, 0}, {step::kRight}},
                                                      {{-25, 0}, {step::kLeft}},
                                                      {{25, -30}, {step::kDown}},
                                                      {{10, 40}, {step::kUp}}};
  for (const auto& [pixels, expected] : cases) {
    EXPECT_EQ(Swipe(pixels), expected) << pixels.x << ", " << pixels.y;
  }
}

}  // namespace
}  // namespace merivalo
