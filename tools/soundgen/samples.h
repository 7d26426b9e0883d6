#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/pcm.h"

namespace merivalo::soundgen {

// The samples of one channel, from -1 to 1.
using Signal = std::vector<float>;

inline constexpr double kTurn = 2 * std::numbers::pi;

inline size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

// From 0 to 1 as `progress` goes from 0 to 1, without a corner at either end.
inline double Smooth(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

inline float Peak(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace merivalo::soundgen
