#pragma once

#include <string>
#include <string_view>

#include "engine/render/graphic.h"
#include "engine/render/text_layout.h"

namespace merivalo {

// A text in its object's rectangle. It understands <br>, <color=#RRGGBB>...</color> and
// <link=ID>...</link>. A width or height of 0 sets no limit in that direction.
class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, TextStyle style = {})
      : style(style), text_(std::move(text)) {}

  TextStyle style;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  void SetNumber(long long number) { SetText(std::to_string(number)); }

  // The room that the text takes as shown, in local space.
  Rect TextRect() const;
  // The size that it would like, unshrunk; wrapped at the object's width if the style wraps.
  Vec2 PreferredSize() const;
  // The type size after shrinking.
  float ShownSize() const;
  // It does not fit even at the style's smallest size.
  bool Overflows() const;
  bool HasMissingGlyphs() const;
  // The ID of the link at a world point; empty when there is none.
  std::string LinkAt(Vec2 world) const;

  void Draw(Painter& painter) const override;

 private:
  const TextLayout& Layout() const { return shown_.For(text_, style, object().Size()); }

  std::string text_;
  mutable CachedLayout shown_;
  mutable CachedLayout preferred_;
};

}  // namespace merivalo
