/*
 * Draws laid-out text. DrawGlyphs adds the letters to the draw list as textured quads from the
 * glyph atlas, and DrawText then adds the emoji as sprites and the link underlines as filled
 * rectangles. The size at which glyphs are rasterised is chosen apart from the size at which they
 * are shown, and the quads make up the difference.
 */
#include "engine/core/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace merivalo {
namespace {

// In pixels. Larger type is rasterised at this size and stretched.
constexpr float kMaxGlyphSize = 320;
constexpr float kMaxOutline = 60;
// How far glyphs are stretched while their size is changing.
constexpr float kMaxEnlarging = 1.4f;

// In ems.
constexpr float kInkOverhang = 0.25f;
constexpr float kUnderlineDepth = 0.14f;
constexpr float kUnderlineWidth = 0.07f;

int Steps(float pixels) { return std::max(RoundToEven(pixels * GlyphKey::kStepsPerPixel), 1); }

Color SpanColor(const std::optional<Color>& span, const TextStyle& style) {
  return span ? span->WithAlpha(span->a * style.color.a) : style.color;
}

// The scale to rasterise for while a text passes through `scale`: the one at which it will most
// likely come to rest, doubled as often as it takes.
float PassingScale(float scale) {
  // Going by doublings keeps a growing text to few sizes of glyph. With a resting scale of 2, a
  // scale of 2.5 stays at 2, while 3 is past 2 * 1.4 and gives 4. The scale never falls below the
  // resting one.
  const float resting = Camera::PixelsPerDp();
  return resting * std::exp2(std::max(std::ceil(std::log2(scale / resting / kMaxEnlarging)), 0.f));
}

}  // namespace

void Painter::DrawText(std::string_view text, Rect rect, const TextStyle& style) {
  DrawText(renderer_.Layout(text, style, rect.Size()), rect, style);
}

void Painter::DrawText(const TextLayout& layout, Rect rect, const TextStyle& style) {
  const float size = layout.size;
  // The negative inset widens the bounds, since ink and outline may reach past them; the bare
  // bounds would drop text whose edge still shows.
  const Rect ink = layout.bounds.Moved(rect.min).Inset(-kInkOverhang * size - style.outline);
  if (layout.glyphs.empty() || !(size > 0) || !Shows(ink)) return;
  // The whole text's outline goes first, so that no glyph's outline covers the letter beside it.
  if (style.outline > 0) DrawGlyphs(layout, rect.min, style, true);
  DrawGlyphs(layout, rect.min, style, false);

  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (!glyph.emoji) continue;
    // Emoji keep their own colours.
    const Vec2 center = rect.min + glyph.pen + Vec2{glyph.advance, Fonts::kCapHeight * size} / 2;
    Painter(renderer_, to_pixels_, kWhite.WithAlpha(color_.a * SpanColor(glyph.color, style).a))
        .DrawSprite(glyph.emoji, Rect::Around(center, {glyph.advance, glyph.advance}));
  }
  for (const TextLayout::Link& link : layout.links) {
    const Vec2 center{link.rect.Center().x, link.baseline - kUnderlineDepth * size};
    FillRect(Rect::Around(rect.min + center, {link.rect.Width(), kUnderlineWidth * size}), 0,
             SpanColor(link.color, style));
  }
}

void Painter::DrawGlyphs(const TextLayout& layout, Vec2 corner, const TextStyle& style,
                         bool outline) {
  const float shown_scale = std::max(scale_.x, scale_.y);
  const float passing_scale = PassingScale(shown_scale);
  const auto alike = [&](float a, float b) { return std::abs(a - b) * layout.size < 0.01f; };
  const bool settled =
      alike(shown_scale, passing_scale) || renderer_.text_sizes.Settled(0, scale_ * layout.size);
  const float wanted_size = layout.size * (settled ? shown_scale : passing_scale);
  // A layout size of 20 shown at scale 20 wants 400 pixels and gets 320, which makes 16 pixels a
  // unit. `right` below is then 20 / 16 = 1.25 long and stretches the glyph to its full width.
  const float pixel_size = std::clamp(wanted_size, 1.f, kMaxGlyphSize);
  const float pixels_per_unit = pixel_size / layout.size;

  GlyphKey key{.size_steps = static_cast<std::uint16_t>(Steps(pixel_size)), .font = style.font};
  if (outline) key.outline_steps = Steps(std::min(style.outline * pixels_per_unit, kMaxOutline));
  // Only glyphs shown upright and pixel for pixel gain from snapping; turned or stretched ones
  // keep their exact places.
  const bool snapped =
      IsUpright(to_pixels_) && alike(scale_.x, pixels_per_unit) && alike(scale_.y, pixels_per_unit);
  const Vec2 right = to_pixels_.x_axis / pixels_per_unit,
             down = -to_pixels_.y_axis / pixels_per_unit;
  // The text moves by whole pixels, so that its letters keep their distances.
  Transform frame = to_pixels_;
  frame.origin = to_pixels_(corner);
  if (snapped) frame.origin.x = Snapped(frame.origin.x);

  constexpr float kColumns = GlyphImage::kColumnsPerPixel;
  const Rgba usual = Rgba::From(color_ * (outline ? style.outline_color : style.color));
  const Texture* texture = nullptr;
  Mesh& mesh = renderer_.list.Begin();
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (glyph.emoji) continue;
    key.code = glyph.code;
    const Atlas::Cell& cell = renderer_.atlas.Glyph(key);
    if (!cell.page) continue;
    // One batch has one texture, so when the atlas page changes, the quads gathered so far are
    // added before the mesh starts anew.
    if (texture && texture != &cell.page->texture) {
      renderer_.list.Add(texture);
      mesh.Clear();
    }
    texture = &cell.page->texture;

    Vec2 pen = frame(glyph.pen);
    if (snapped) pen = {Snapped(pen.x * kColumns) / kColumns, Snapped(pen.y)};
    const Rgba color =
        glyph.color && !outline ? Rgba::From(color_ * SpanColor(glyph.color, style)) : usual;
    for (const Vec2 fraction : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      const Vec2 offset = cell.box.At(fraction);
      mesh.vertices.push_back(
          {pen + right * offset.x + down * offset.y, color, cell.uv.At(fraction)});
    }
    mesh.Grid(2, 2);
  }
  renderer_.list.Add(texture);
}

}  // namespace merivalo
