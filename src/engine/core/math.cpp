/*
 * Inverts affine maps and bounds mapped rectangles from the axes alone.
 */
#include "engine/core/math.h"

namespace merivalo {

Transform Transform::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
  Transform inverse{Vec2{y_axis.y, -x_axis.y} / determinant,
                    Vec2{-y_axis.x, x_axis.x} / determinant};
  // The inverse has to send the old origin to zero, so its own is that origin taken through the
  // inverted axes and negated.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Transform::Bounds(Rect rect) const {
  const Vec2 across = x_axis * rect.Width();
  const Vec2 up = y_axis * rect.Height();
  return Rect::Around((*this)(rect.Center()),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace merivalo
