/*
 * Builds triangles for rounded rectangles, convex outlines and lines, and appends them to a Mesh.
 * Soft edges come from two outlines, half a pixel outside and half a pixel inside the true edge;
 * the outer one has alpha 0, and blending between them gives the fade. Rectangles get these
 * outlines from AddRing, whose matching vertex counts let JoinRings and FillRing work on bare
 * indices. Lines go through Strip, which gathers cross-sections from the start cap over the joins
 * to the end cap and links them in Finish.
 */
#include "engine/render/tessellate.h"

namespace merivalo {
namespace {

constexpr int kMaxQuarterSegments = 40;
constexpr float kNoLength = 0.01f;
// Limits how far the soft edge of a needle-sharp corner reaches.
constexpr float kMinMiterDivisor = 0.1f;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Multiplies the two as complex numbers, so `turn` must have length 1 or it scales the result as
// well.
Vec2 Turned(Vec2 vector, Vec2 turn) { return vector * turn.x + LeftOf(vector) * turn.y; }

// The offset that lies at distance 1 from two sides with these normals.
Vec2 Miter(Vec2 a, Vec2 b) { return (a + b) / std::max(1 + Dot(a, b), kMinMiterDivisor); }

Rgba Faded(Rgba color) { return {color.r, color.g, color.b, 0}; }

// Adds the outline of `shape`, moved inwards by `inset`, and returns its first vertex.
int AddRing(Mesh& mesh, const RoundRect& shape, int segments, float inset, bool opaque) {
  const int first = mesh.Count();
  Vec2 radius;
  // Once the inset exceeds the radius, the corner's vertices fall on one point, but their number
  // stays the same, as JoinRings needs. With a radius of 8, insets of -0.5 and 0.5 give 8.5 and
  // 7.5 around the same centres.
  if (segments > 0)
    radius = {std::max(shape.radius.x - inset, 0.f), std::max(shape.radius.y - inset, 0.f)};
  const Rect core = shape.rect.Inset(Insets::Sides(inset + radius.x, inset + radius.y));
  const Vec2 centers[] = {core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};
  const Vec2 step = Vec2::FromAngle(90.f / std::max(segments, 1));
  const bool flat = shape.paint.top == shape.paint.bottom;
  Rgba color = Rgba::From(shape.paint.top);
  Vec2 axis{1, 0};
  for (const Vec2 center : centers) {
    Vec2 outward = axis;
    for (int i = 0; i <= segments; ++i, outward = Turned(outward, step)) {
      const Vec2 at = center + outward * radius;
      if (!flat) color = shape.ColorAt(at.y);
      mesh.vertices.push_back({shape.to_screen(at), opaque ? color : Faded(color)});
    }
    // Starting again from an exact axis keeps the rounding of repeated turns out of the next
    // corner.
    axis = LeftOf(axis);
  }
  return first;
}

// Both rings must have `count` vertices and start at the same corner. `before` begins at the last
// vertex, so the first quad closes the ring.
void JoinRings(Mesh& mesh, int outer, int inner, int count) {
  for (int i = 0, before = count - 1; i < count; before = i++) {
    mesh.Quad(outer + before, outer + i, inner + i, inner + before);
  }
}

// Cuts off every other corner, round after round: unlike a fan, this makes no long slivers.
void FillRing(Mesh& mesh, int first, int count) {
  // With 8 vertices, stride 1 cuts (0,1,2), (2,3,4), (4,5,6) and (6,7,0), and stride 2 splits the
  // rest into (0,2,4) and (4,6,0). The outline must be convex, or triangles would reach outside
  // it.
  for (int stride = 1; 2 * stride < count; stride *= 2) {
    for (int i = 0; i + stride < count; i += 2 * stride) {
      mesh.Triangle(first + i, first + i + stride,
                    first + (i + 2 * stride < count ? i + 2 * stride : 0));
    }
  }
}

// A line, built as a strip of cross-sections.
class Strip {
 public:
  // A line thinner than a pixel is drawn one pixel wide with less alpha: a width of 0.25 gives a
  // radius of 0.5 and a quarter of the alpha. So segments_ is at least 1, and Cap can divide by
  // it.
  Strip(Mesh& mesh, float width, Color color)
      : mesh_(mesh),
        radius_(std::max(width, 1.f) / 2),
        segments_(QuarterSegments(radius_)),
        color_(Rgba::From(color.WithAlpha(color.a * std::min(width, 1.f)))) {}

  // The half disc behind the start or beyond the end of a line that runs along `direction`.
  void Cap(Vec2 at, Vec2 direction, bool start) {
    // At the start the angle falls from 180 to 90 degrees, which opens the section from a point to
    // the full width; at the end it falls from 90 to 0 and closes it again.
    for (int i = 0; i <= segments_; ++i) {
      const Vec2 turn = Vec2::FromAngle((start ? 180 : 90) - 90.f * i / segments_);
      Section(at, Turned(direction, turn), Turned(direction, {turn.x, -turn.y}));
    }
  }

  void Join(Vec2 before, Vec2 at, Vec2 after) {
    const Vec2 in = LeftOf((at - before).Normalized()), out = LeftOf((after - at).Normalized());
    const float angle = Vec2{Dot(in, out), Cross(in, out)}.Angle();
    // A width of 4 has 2 segments to a quarter, so a right-angled bend takes 2 steps and 3
    // sections, while one under 22.5 degrees gets a single mitred section.
    const int steps = static_cast<int>(std::abs(angle) / 90 * segments_ + 0.5f);
    const Vec2 miter = Miter(in, out);
    if (steps == 0) return Section(at, miter, -miter);
    // Where both legs are long enough they meet on the inner side, so that nothing is drawn twice.
    const float reach = (radius_ + 0.5f) * std::abs(Cross(miter, in));
    // Where Miter clamps its divisor, its point no longer lies on both inner edges, and on a leg
    // shorter than `reach` it would lie beyond the leg's end. A positive angle is a left turn,
    // with the left side inside.
    const bool meet = 1 + Dot(in, out) > kMinMiterDivisor &&
                      reach < std::min(Distance(before, at), Distance(at, after));
    for (int i = 0; i <= steps; ++i) {
      const Vec2 left = Turned(in, Vec2::FromAngle(angle * i / steps));
      Section(at, meet && angle > 0 ? miter : left, meet && angle < 0 ? -miter : -left);
    }
  }

  // Grid gets no first index, so nothing else may add vertices to the mesh between the first
  // section and this call.
  void Finish() { mesh_.Grid(4, sections_); }

 private:
  void Section(Vec2 at, Vec2 left, Vec2 right) {
    mesh_.vertices.insert(mesh_.vertices.end(), {{at + left * (radius_ + 0.5f), Faded(color_)},
                                                 {at + left * (radius_ - 0.5f), color_},
                                                 {at + right * (radius_ - 0.5f), color_},
                                                 {at + right * (radius_ + 0.5f), Faded(color_)}});
    ++sections_;
  }

  Mesh& mesh_;
  // Must be declared before segments_, whose initializer reads it.
  float radius_;
  int segments_;
  Rgba color_;
  int sections_ = 0;
};

}  // namespace

// The pieces stray from the circle by less than a sixth of a pixel.
int QuarterSegments(float radius) {
  // A radius of 16 gives ceil(4.6) = 5, and a radius of 0 gives 0, which AddRing takes as a square
  // corner.
  return static_cast<int>(
      std::min<float>(std::ceil(1.15f * std::sqrt(radius)), kMaxQuarterSegments));
}

void AddSharpRect(Mesh& mesh, const RoundRect& shape) {
  FillRing(mesh, AddRing(mesh, shape, 0, 0, true), 4);
}

void AddRoundRect(Mesh& mesh, const RoundRect& shape) {
  const int segments = QuarterSegments(std::max(shape.radius.x, shape.radius.y));
  const int count = 4 * (segments + 1);
  const int outside = AddRing(mesh, shape, segments, -0.5f, false);
  const int edge = AddRing(mesh, shape, segments, 0.5f, true);
  JoinRings(mesh, outside, edge, count);
  if (shape.stroke <= 0) return FillRing(mesh, edge, count);
  // A border 3 wide is solid from 0.5 to 2.5 inside the outline and fades out at -0.5 and 3.5.
  const int inner_edge = AddRing(mesh, shape, segments, shape.stroke - 0.5f, true);
  const int inside = AddRing(mesh, shape, segments, shape.stroke + 0.5f, false);
  JoinRings(mesh, edge, inner_edge, count);
  JoinRings(mesh, inner_edge, inside, count);
}

void AddCrescent(Mesh& mesh, const RoundRect& shape, const RoundRect& cover) {
  // The floor of 1 gives at least 2 segments. With 0, the bottom half would consist of just its
  // two end vertices, whose alpha is cleared below.
  const int segments = QuarterSegments(std::max({shape.radius.x, shape.radius.y, 1.f}));
  const int rings[] = {
      AddRing(mesh, shape, segments, -0.5f, false), AddRing(mesh, shape, segments, 0.5f, true),
      AddRing(mesh, cover, segments, -0.5f, true), AddRing(mesh, cover, segments, 0.5f, false)};
  // The second half of a ring runs round the bottom. At both ends the crescent thins to nothing.
  const int first = 2 * (segments + 1), last = 2 * first - 1;
  for (const int ring : rings) {
    mesh.vertices[ring + first].color.a = mesh.vertices[ring + last].color.a = 0;
  }
  for (int band = 0; band < 3; ++band) {
    const int outer = rings[band], inner = rings[band + 1];
    for (int i = first; i < last; ++i)
      mesh.Quad(outer + i, outer + i + 1, inner + i + 1, inner + i);
  }
}

void AddStretchedDisc(Mesh& mesh, const RoundRect& shape, Rect uv, float overhang) {
  const Rect core = shape.rect.Inset(Insets::Sides(shape.radius.x, shape.radius.y));
  const Vec2 reach = shape.radius * overhang;
  const Vec2 places[] = {core.min - reach, core.min, core.max, core.max + reach};
  const Vec2 uvs[] = {uv.min, uv.Center(), uv.Center(), uv.max};
  // Where there is no straight part, the two inner lines are not needed.
  const int column_step = core.Width() > kNoLength ? 1 : 3;
  const int row_step = core.Height() > kNoLength ? 1 : 3;
  for (int row = 0; row < 4; row += row_step) {
    const Rgba color = shape.ColorAt(places[row].y);
    for (int column = 0; column < 4; column += column_step) {
      mesh.vertices.push_back(
          {shape.to_screen({places[column].x, places[row].y}), color, {uvs[column].x, uvs[row].y}});
    }
  }
  mesh.Grid(3 / column_step + 1, 3 / row_step + 1);
}

void AddConvex(Mesh& mesh, std::span<const Vec2> points, Color color) {
  const int count = static_cast<int>(points.size());
  // Twice the signed area. Its sign tells which way the points run, so that `inward` works for
  // both; fewer than 3 points leave it at 0.
  float area = 0;
  for (int i = 2; i < count; ++i) area += Cross(points[i - 1] - points[0], points[i] - points[0]);
  if (area == 0) return;
  const auto inward = [&](int from) {
    const Vec2 side = points[(from + 1) % count] - points[from % count];
    return LeftOf(side.Normalized()) * (area > 0 ? 1.f : -1.f);
  };
  const Rgba solid = Rgba::From(color);
  const int outside = mesh.Count(), edge = outside + count;
  mesh.vertices.resize(edge + count);
  for (int i = 0; i < count; ++i) {
    // At the corner (0, 0) of a square that reaches to (10, 10), the miter is (1, 1), so the
    // vertices land on (-0.5, -0.5) and (0.5, 0.5).
    const Vec2 half = Miter(inward(i + count - 1), inward(i)) / 2;
    mesh.vertices[outside + i] = {points[i] - half, Faded(solid)};
    mesh.vertices[edge + i] = {points[i] + half, solid};
  }
  JoinRings(mesh, outside, edge, count);
  FillRing(mesh, edge, count);
}

void AddStroke(Mesh& mesh, std::span<const Vec2> points, float width, Color color) {
  // The direction of the leg that ends at point `to`. A single point has no leg; its two caps make
  // a round dot.
  const auto direction = [&](size_t to) {
    return points.size() > 1 ? (points[to] - points[to - 1]).Normalized() : Vec2{1, 0};
  };
  Strip strip(mesh, width, color);
  strip.Cap(points.front(), direction(1), true);
  for (size_t i = 2; i < points.size(); ++i) strip.Join(points[i - 2], points[i - 1], points[i]);
  strip.Cap(points.back(), direction(points.size() - 1), false);
  strip.Finish();
}

}  // namespace merivalo
