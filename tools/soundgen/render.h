#pragma once

#include <vector>

#include "engine/audio/pcm.h"
#include "soundgen/recipe.h"

namespace merivalo::soundgen {

// Mixes the notes, adds the room, and brings the whole to the common loudness. The same recipe
// always gives the same samples.
std::vector<PcmFrame> Render(const Recipe& recipe);

}  // namespace merivalo::soundgen
