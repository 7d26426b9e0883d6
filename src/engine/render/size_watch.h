#pragma once

#include <unordered_map>

#include "engine/core/math.h"

namespace merivalo {

// Tells a size that has come to rest from one that a tween is passing through. Only the first is
// worth rasterising for.
class SizeWatch {
 public:
  // With `all_settled`, as for a screenshot, every size counts as being at rest.
  void BeginFrame(bool all_settled) {
    all_settled_ = all_settled;
    settling_ = false;
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.last < frame_; });
    ++frame_;
  }

  // Notes that `what` is shown at `pixels` in this frame.
  bool Settled(int what, Vec2 pixels) {
    if (all_settled_) return true;
    const auto steps = [](float length) {
      return static_cast<std::uint64_t>(std::lrint(length * kStepsPerPixel));
    };
    const std::uint64_t key =
        static_cast<std::uint64_t>(what) << 44 ^ steps(pixels.x) << 22 ^ steps(pixels.y);
    Frames& frames = seen_.try_emplace(key, frame_, frame_).first->second;
    frames.last = frame_;
    const bool settled = frame_ - frames.first >= kSettlingFrames;
    settling_ = settling_ || !settled;
    return settled;
  }

  // In the last frame, a size was not yet at rest: the frames to come will tell.
  bool Settling() const { return settling_; }

 private:
  static constexpr int kSettlingFrames = 3;
  static constexpr float kStepsPerPixel = 127;

  struct Frames {
    long first;
    long last;
  };

  std::unordered_map<std::uint64_t, Frames> seen_;
  long frame_ = 0;
  bool all_settled_ = false;
  bool settling_ = false;
};

}  // namespace merivalo
