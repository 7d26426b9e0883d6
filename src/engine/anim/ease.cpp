#include "engine/anim/ease.h"

#include "engine/core/math.h"

namespace merivalo {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * t - 10); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// Read from the end: a fall, then three hops, each half as long as the one before.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  float top = 0;
  float half_width = 1;
  while (x > top + half_width && half_width > 0.125f) {
    top += half_width * 1.5f;
    half_width /= 2;
  }
  return Quad(half_width) - Quad(x - top);
}

// The In form of each family, in the order of the enumeration.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic,   Quart, Expo,
                                         Circ, Back, Elastic, Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / kFormCount];
  switch (index % kFormCount) {
    case kIn:
      return in(t);
    case kOut:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace merivalo
