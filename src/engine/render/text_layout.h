#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/text_style.h"

namespace merivalo {

// A text set in a box, in local units from the box's bottom left corner. It is the same at every
// pixel size.
struct TextLayout {
  // In ems.
  static constexpr float kLineHeight = 1.2f;

  struct Glyph {
    char32_t code = 0;
    // Set when the emoji font stands in.
    Sprite emoji;
    // On the baseline.
    Vec2 pen;
    float advance = 0;
    std::optional<Color> color;
  };

  // The part of a link that lies on one line.
  struct Link {
    std::string id;
    Rect rect;
    float baseline = 0;
    std::optional<Color> color;
  };

  std::vector<Glyph> glyphs;
  std::vector<Link> links;
  // The type size after shrinking.
  float size = 0;
  Rect bounds;
  // Also when a word had to be broken.
  bool overflows = false;
  bool missing_glyphs = false;
};

// A side of `box` that is 0 sets no limit.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box);

// Keeps a layout until the text, the box or a part of the style that moves glyphs changes.
class CachedLayout {
 public:
  const TextLayout& For(std::string_view markup, TextStyle style, Vec2 box);

 private:
  std::optional<TextLayout> layout_;
  std::string markup_;
  TextStyle style_;
  Vec2 box_;
};

}  // namespace merivalo
