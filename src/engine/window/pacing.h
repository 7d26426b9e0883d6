#pragma once

#include <algorithm>

#include "engine/core/engine.h"

namespace merivalo {

// Decides after each frame whether the loop may wait for events, and for how long: once a frame has
// changed nothing on the screen and nothing falls due before the next one.
class Pacing {
 public:
  static constexpr int kQuietFrames = 1;
  // What an update or a routine's condition reads may change with time alone, unseen by the
  // engine: however quiet the screen, a frame runs this often.
  static constexpr double kLongestWait = 0.25;

  // Seconds to wait after a frame that was `presented` or not; 0 to go on at the display's rate.
  double AfterFrame(bool presented, double period) {
    quiet_frames_ = presented ? 0 : quiet_frames_ + 1;
    const double due = Engine::Current().SecondsUntilDue();
    if (quiet_frames_ < kQuietFrames || due <= period) return 0;
    return std::min(due, kLongestWait);
  }

 private:
  int quiet_frames_ = 0;
};

}  // namespace merivalo
