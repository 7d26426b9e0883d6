#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace merivalo {

class Image;

// A round badge: `disc` is filled with `face`, and `icon`, `icon_size` across and drawn in `ink`,
// sits in its middle as the child "Icon". Ticks, seals and markers are made of it.
Image& AddIconDisc(Object& disc, Color face, Sprite icon, float icon_size, Color ink = kWhite);

}  // namespace merivalo
