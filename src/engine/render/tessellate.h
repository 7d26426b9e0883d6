#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/render/painter.h"

// Shapes as triangles, whose edges fade out over one pixel. Lengths are in pixels.
namespace merivalo {

// A rounded rectangle, at least a pixel wide and high, in a frame that may be turned on the screen.
struct RoundRect {
  Transform to_screen;
  Rect rect;
  // Along each axis.
  Vec2 radius;
  // Above 0, only a border of this width.
  float stroke = 0;
  Paint paint;
  // Its straight sides lie on the pixel grid.
  bool on_grid = false;

  Rgba ColorAt(float y) const {
    return Rgba::From(Lerp(paint.bottom, paint.top, Clamp01((y - rect.min.y) / rect.Height())));
  }
};

// Into how many straight pieces a quarter circle must be cut to look round.
int QuarterSegments(float radius);

// Without soft edges, for one that lies on the pixel grid.
void AddSharpRect(Mesh& mesh, const RoundRect& shape);
void AddRoundRect(Mesh& mesh, const RoundRect& shape);
// What shows of `shape` below `cover`, a like shape that lies higher.
void AddCrescent(Mesh& mesh, const RoundRect& shape, const RoundRect& cover);
// Filled, as the quarters of a disc in a texture, pulled apart. That takes far fewer triangles.
// `uv` holds the disc and a margin, and is `overhang` times as wide as the disc alone.
void AddStretchedDisc(Mesh& mesh, const RoundRect& shape, Rect uv, float overhang);
// Neighbouring points must differ.
void AddConvex(Mesh& mesh, std::span<const Vec2> points, Color color);
void AddStroke(Mesh& mesh, std::span<const Vec2> points, float width, Color color);

}  // namespace merivalo
