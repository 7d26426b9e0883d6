#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace merivalo {

// The nearest line of the pixel grid. The bias keeps the many places that end in .5 from flickering
// between two.
inline float Snapped(float pixels) { return std::floor(pixels + 0.51f); }
inline Vec2 Snapped(Vec2 point) { return {Snapped(point.x), Snapped(point.y)}; }

// No axis is turned, so that edges can lie on the pixel grid.
inline bool IsUpright(const Transform& map) { return map.x_axis.y == 0 && map.y_axis.x == 0; }

// Positions are in pixels from the top left of the screen.
struct Vertex {
  Vec2 position;
  Rgba color;
  Vec2 uv;
};

// The side of a straight line that `inward` points to.
struct HalfPlane {
  Vec2 point;
  // Of length 1.
  Vec2 inward;

  float Depth(Vec2 position) const { return Dot(position - point, inward); }
  // The image under `map`, which must have an inverse.
  HalfPlane Mapped(const Transform& map) const;
};

// Triangles on their way into the draw list.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  int Count() const { return static_cast<int>(vertices.size()); }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  void Triangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // The corners go round the quad.
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // Joins the last `columns` times `rows` vertices, which were added row by row.
  void Grid(int columns, int rows);

  Rect Bounds() const;
  // Keeps what lies in `plane`.
  void Cut(const HalfPlane& plane);
  // Likewise, fading out over one pixel.
  void CutSmoothly(const HalfPlane& plane);
};

}  // namespace merivalo
