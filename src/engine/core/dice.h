#pragma once

#include <span>

#include "engine/core/random.h"

namespace merivalo {

inline constexpr int kDieFaces = 6;

// A throw of a die of `faces` faces, from 1. With `weights`, one for each face from 1, a face comes
// up in proportion to its weight; weights that are all 0 or fewer than the faces fall back to a
// fair die.
int RollDie(Rng& rng, std::span<const float> weights = {}, int faces = kDieFaces);

}  // namespace merivalo
