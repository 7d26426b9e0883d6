#pragma once

#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace merivalo {

// A picture in its object's rectangle.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(sprite) { color = tint; }

  Sprite sprite;
  // A picture that is to take its place soon, such as the face of a card that shows its back: it
  // is made ready at the size shown, so that it needs no wait when it comes.
  Sprite next;
  SpriteOptions options;

  void Draw(Painter& painter) const override;
};

}  // namespace merivalo
