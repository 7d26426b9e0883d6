#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/text_style.h"

namespace merivalo {

class Renderer;
struct RoundRect;
struct TextLayout;

// A flat colour, or a gradient from top to bottom.
struct Paint {
  Color top;
  Color bottom;

  constexpr Paint(Color color = kWhite) : top(color), bottom(color) {}
  constexpr Paint(Color top, Color bottom) : top(top), bottom(bottom) {}
};

// How a partly filled picture grows: from an edge, or clockwise from twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clock };

struct SpriteOptions {
  Paint tint;
  float rotation = 0;
  bool flip_x = false;
  bool flip_y = false;
  bool grey = false;
  // False stretches the picture over the whole rectangle.
  bool keep_aspect = true;
  // Nine-slice: these borders, in the picture's own units, keep their size.
  Insets slice;
  float fill = 1;
  FillFrom fill_from = FillFrom::Left;
};

// What a Graphic draws with, in its object's local space. All edges are smooth. Colours are
// multiplied by the graphic's colour and by the alpha of the groups above it.
class Painter {
 public:
  // For `renderer`'s current clip. `to_pixels` maps local space to pixels from the top left.
  Painter(Renderer& renderer, const Transform& to_pixels, Color color);

  // `radius` is cut to half the shorter side, so a large one gives a pill or a circle.
  void FillRect(Rect rect, float radius, Paint paint);
  // The stroke lies inside `rect`.
  void StrokeRect(Rect rect, float radius, float width, Color color);
  // As much of a rounded rectangle as shows below a like one, `depth` higher, which is drawn next.
  void FillCrescent(Rect rect, float radius, float depth, Color color);
  void FillCircle(Vec2 center, float radius, Paint paint);
  void FillConvex(std::span<const Vec2> points, Color color);
  // With round caps and joins.
  void StrokeLine(std::span<const Vec2> points, float width, Color color);
  void DrawSprite(Sprite sprite, Rect rect, const SpriteOptions& options = {});
  // Draws nothing, but has `sprite` ready for when it is drawn in `rect`.
  void PrepareSprite(Sprite sprite, Rect rect, bool grey = false);
  void DrawText(std::string_view text, Rect rect, const TextStyle& style);
  // `layout` was made for the size of `rect`.
  void DrawText(const TextLayout& layout, Rect rect, const TextStyle& style);

 private:
  bool Shows(Rect local) const;
  RoundRect InPixels(Rect rect, float radius, float stroke, Paint paint) const;
  void DrawRoundRect(Rect rect, float radius, float stroke, Paint paint);
  void DrawGlyphs(const TextLayout& layout, Vec2 corner, const TextStyle& style, bool outline);

  Renderer& renderer_;
  Transform to_pixels_;
  // Pixels to the local unit.
  Vec2 scale_;
  Color color_;
};

}  // namespace merivalo
