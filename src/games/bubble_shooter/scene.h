/*
 * Declares the call that assembles the game's screen under a root.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::bubble_shooter {

void BuildScene(Object& root);

}  // namespace merivalo::bubble_shooter
