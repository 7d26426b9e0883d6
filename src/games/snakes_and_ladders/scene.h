/*
 * Declares the function that builds this game's scene under `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::snakes_and_ladders {

void BuildScene(Object& root);

}  // namespace merivalo::snakes_and_ladders
