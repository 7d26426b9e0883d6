#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace merivalo {

// Its object's rectangle, rounded and filled with `color`.
class Shape : public Graphic {
 public:
  // A radius that gives a pill or a circle.
  static constexpr float kRound = 1e6f;

  explicit Shape(Color fill, float radius = 0) : radius(radius) { color = fill; }

  float radius;
  // Above 0, only an outline of this width is drawn.
  float stroke = 0;

  void Draw(Painter& painter) const override;
};

// Its object's rectangle, rounded and shaded from top to bottom.
class Gradient : public Graphic {
 public:
  Gradient(Color top, Color bottom, float radius = 0) : top(top), bottom(bottom), radius(radius) {}

  Color top;
  Color bottom;
  float radius;

  void Draw(Painter& painter) const override;
};

// A smooth line through points of its object's local space.
class Line : public Graphic {
 public:
  Line(Color stroke, float width, std::vector<Vec2> points = {})
      : width(width), points(std::move(points)) {
    color = stroke;
  }

  float width;
  std::vector<Vec2> points;

  void Draw(Painter& painter) const override;
};

}  // namespace merivalo
