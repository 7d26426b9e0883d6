#include "engine/anim/curve.h"

#include "engine/core/math.h"

namespace merivalo {

float Curve::Evaluate(float time) const {
  const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (after == keys_.begin()) return keys_.front().value;
  if (after == keys_.end()) return keys_.back().value;

  const auto index = static_cast<std::size_t>(after - keys_.begin());
  const Key& from = keys_[index - 1];
  const float span = after->time - from.time;
  const float t = (time - from.time) / span;
  // A cubic through both keys, with their slopes.
  const float bend = (Slope(index - 1) * (1 - t) - Slope(index) * t) * span * t * (1 - t);
  return Lerp(from.value, after->value, t * t * (3 - 2 * t)) + bend;
}

// The harmonic mean of the slopes on both sides is never steep enough to overshoot.
float Curve::Slope(std::size_t key) const {
  if (key == 0 || key + 1 == keys_.size()) return 0;
  const auto run_per_rise = [](const Key& a, const Key& b) {
    return a.value == b.value ? 0 : (b.time - a.time) / (b.value - a.value);
  };
  const float before = run_per_rise(keys_[key - 1], keys_[key]);
  const float after = run_per_rise(keys_[key], keys_[key + 1]);
  return before * after > 0 ? 2 / (before + after) : 0;
}

}  // namespace merivalo
