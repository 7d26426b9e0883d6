#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace merivalo {

class Image;

// A child of `parent`, of kCardSize, that shows `picture` above a soft shadow.
Image& AddCardPicture(Object& parent, Sprite picture);

}  // namespace merivalo
