#include "engine/render/image.h"

namespace merivalo {

void Image::Draw(Painter& painter) const {
  painter.DrawSprite(sprite, object().LocalRect(), options);
}

}  // namespace merivalo
