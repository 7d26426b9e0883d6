#pragma once

#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace merivalo {

// A picture in its object's rectangle.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(sprite) { color = tint; }

  Sprite sprite;
  SpriteOptions options;

  void Draw(Painter& painter) const override;
};

}  // namespace merivalo
