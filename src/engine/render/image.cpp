/*
 * Draws the sprite, then prepares `next` for the same rectangle, equally grey.
 */
#include "engine/render/image.h"

namespace merivalo {

void Image::Draw(Painter& painter) const {
  painter.DrawSprite(sprite, object().LocalRect(), options);
  if (next) painter.PrepareSprite(next, object().LocalRect(), options.grey);
}

}  // namespace merivalo
