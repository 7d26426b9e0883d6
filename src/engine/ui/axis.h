#pragma once

#include "engine/core/math.h"

namespace merivalo {

enum class Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
  return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

// The part of `vector` that lies on `axis`.
constexpr float& On(Axis axis, Vec2& vector) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr float On(Axis axis, const Vec2& vector) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}

}  // namespace merivalo
