/*
 * Measures, hit-tests and draws a text from the same `Layout()`, so that links and bounds match
 * what is shown.
 */
#include "engine/render/label.h"

#include "engine/render/painter.h"

namespace merivalo {

Rect Label::TextRect() const { return Layout().bounds.Moved(object().LocalRect().min); }

Vec2 Label::PreferredSize() const {
  // With the smallest size raised to the full one, the layout cannot shrink the text.
  TextStyle unshrunk = style;
  unshrunk.min_size = style.size;
  return preferred_.For(text_, unshrunk, {style.wrap ? object().Size().x : 0, 0}).bounds.Size();
}

float Label::ShownSize() const { return Layout().size; }
bool Label::Overflows() const { return Layout().overflows; }
bool Label::HasMissingGlyphs() const { return Layout().missing_glyphs; }

std::string Label::LinkAt(Vec2 world) const {
  // Link rectangles count from the corner of the object's rectangle.
  const Vec2 point = object().WorldToLocal(world) - object().LocalRect().min;
  for (const TextLayout::Link& link : Layout().links) {
    if (link.rect.Contains(point)) return link.id;
  }
  return {};
}

void Label::Draw(Painter& painter) const {
  painter.DrawText(Layout(), object().LocalRect(), style);
}

}  // namespace merivalo
