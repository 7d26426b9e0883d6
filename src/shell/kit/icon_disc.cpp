/*
 * Puts a round shape on the caller's object and an image on its child, and returns the image for
 * later changes.
 */
#include "shell/kit/icon_disc.h"

#include "engine/render/image.h"
#include "engine/render/shape.h"

namespace merivalo {

Image& AddIconDisc(Object& disc, Color face, Sprite icon, float icon_size, Color ink) {
  disc.Add<Shape>(face, Shape::kRound);
  return disc.Child("Icon").Sized(icon_size, icon_size).Add<Image>(icon, ink);
}

}  // namespace merivalo
