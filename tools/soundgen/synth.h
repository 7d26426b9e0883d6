#pragma once

#include "soundgen/recipe.h"
#include "soundgen/samples.h"

namespace merivalo::soundgen {

// One note from silence to silence, with its instrument's level as its peak. `seed` picks its
// noise.
Signal Synthesise(const Note& note, unsigned seed);

}  // namespace merivalo::soundgen
