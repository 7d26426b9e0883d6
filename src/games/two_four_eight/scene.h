/*
 * Declares the function that builds the game's scene under `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::two_four_eight {

void BuildScene(Object& root);

}  // namespace merivalo::two_four_eight
