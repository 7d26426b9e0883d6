#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace merivalo {

class Picture;

// Names a picture. It is cheap to copy and needs no engine until it is drawn, so it can be a
// constant. Pictures are rasterised at the size shown and cached by name and pixel size. Main
// thread only.
class Sprite {
 public:
  Sprite() = default;
  // "icons/home" is assets/art/icons/home.svg.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  // One glyph of the emoji font.
  static Sprite Emoji(std::string_view glyph);
  // Gives `name` to a picture composed in code, such as a playing card.
  static Sprite FromSvg(std::string_view name, std::string svg);
  // Gives `name` to a PNG or JPEG from outside. Empty when `bytes` is no picture.
  static Sprite FromBytes(std::string_view name, std::string_view bytes);
  // Gives `name` to a picture made elsewhere, such as one decoded on another thread. Empty for
  // null.
  static Sprite FromPicture(std::string_view name, std::shared_ptr<const Picture> picture);

  explicit operator bool() const { return id_ != 0; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  bool Exists() const;
  // The size in the picture's own units: an SVG's viewBox.
  Vec2 NaturalSize() const;
  // Read on first use. Null when there is none.
  const std::shared_ptr<const Picture>& Source() const;

 private:
  friend class SpriteCache;

  int id_ = 0;
};

}  // namespace merivalo
