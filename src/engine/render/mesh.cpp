/*
 * Builds and cuts triangle meshes. Cutting appends vertices where a line crosses the triangles and
 * replaces the index list; old vertices stay in place, so earlier indices remain valid.
 */
#include "engine/render/mesh.h"

#include <span>

namespace merivalo {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  const auto channel = [t](float a, float b) {
    return static_cast<std::uint8_t>(Lerp(a, b, t) + 0.5f);
  };
  const Vec2 uv = Lerp(from.uv, to.uv, t);
  return {Lerp(from.position, to.position, t),
          {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
           channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)},
          {Clamp01(uv.x), Clamp01(uv.y)}};
}

// Adds to `kept` the part of a triangle on the side of the line where `depth` is not negative.
template <class Depth>
void Keep(std::vector<Vertex>& vertices, std::span<const int, 3> triangle, Depth depth,
          std::vector<int>& kept) {
  // One line leaves a triangle at most four corners: three when one corner is inside, four when
  // two are.
  int corners[4];
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const int from = triangle[i], to = triangle[(i + 1) % 3];
    const float from_depth = depth(vertices[from].position),
                to_depth = depth(vertices[to].position);
    if (from_depth >= 0) corners[count++] = from;
    if ((from_depth >= 0) == (to_depth >= 0)) continue;
    corners[count++] = static_cast<int>(vertices.size());
    // Always from the inside out, so that two triangles cut a shared side at the very same point.
    vertices.push_back(
        from_depth >= 0
            ? Between(vertices[from], vertices[to], from_depth / (from_depth - to_depth))
            : Between(vertices[to], vertices[from], to_depth / (to_depth - from_depth)));
  }
  // A fan from the first corner: none for fewer than three, two triangles for four.
  for (int i = 2; i < count; ++i) kept.insert(kept.end(), {corners[0], corners[i - 1], corners[i]});
}

template <class Depth>
std::vector<int> KeepAll(std::vector<Vertex>& vertices, std::span<const int> indices, Depth depth) {
  std::vector<int> kept;
  // A cut turns one triangle into two at most.
  kept.reserve(indices.size() * 2);
  for (size_t i = 0; i < indices.size(); i += 3) {
    Keep(vertices, indices.subspan(i).first<3>(), depth, kept);
  }
  return kept;
}

}  // namespace

// Maps the line's direction and turns it back a quarter, because uneven scaling would tilt a
// mapped normal off the perpendicular. A mirroring map has a negative determinant and needs the
// sign flipped.
HalfPlane HalfPlane::Mapped(const Transform& map) const {
  const Vec2 along = map.Direction({-inward.y, inward.x}).Normalized();
  return {map(point), Vec2{along.y, -along.x} * (map.Determinant() > 0 ? 1.f : -1.f)};
}

void Mesh::Grid(int columns, int rows) {
  // With 4 columns and 2 rows as the only vertices, the first quad is 0, 1, 5, 4.
  const int first = Count() - columns * rows;
  for (int row = 1; row < rows; ++row) {
    for (int column = 1; column < columns; ++column) {
      const int corner = first + row * columns + column;
      Quad(corner - columns - 1, corner - columns, corner, corner - 1);
    }
  }
}

// Also counts vertices that no triangle uses any more. An empty mesh gives an inverted, infinite
// rectangle.
Rect Mesh::Bounds() const {
  Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const Vertex& vertex : vertices) {
    const Vec2 at = vertex.position;
    bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
              {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
  }
  return bounds;
}

void Mesh::Cut(const HalfPlane& plane) {
  indices = KeepAll(vertices, indices, [&](Vec2 at) { return plane.Depth(at); });
}

// Coverage rises from 0 half a pixel outside the line to 1 half a pixel inside. The mesh is split
// at both places, because alpha is interpolated between vertices and a larger triangle would smear
// the fade. Positions must already be in pixels.
void Mesh::CutSmoothly(const HalfPlane& plane) {
  const auto coverage = [&](Vec2 at) { return plane.Depth(at) + 0.5f; };
  const std::vector<int> seen = KeepAll(vertices, indices, coverage);
  const std::vector<int> fringe =
      KeepAll(vertices, seen, [&](Vec2 at) { return 1 - coverage(at); });
  indices = KeepAll(vertices, seen, [&](Vec2 at) { return coverage(at) - 1; });
  indices.insert(indices.end(), fringe.begin(), fringe.end());
  // On the line itself, coverage is 0.5 and an alpha of 200 becomes 100.
  for (Vertex& vertex : vertices) {
    vertex.color.a =
        static_cast<std::uint8_t>(vertex.color.a * Clamp01(coverage(vertex.position)) + 0.5f);
  }
}

}  // namespace merivalo
