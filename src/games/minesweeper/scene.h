/*
 * Declares the function that takes the root object to build on.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::minesweeper {

void BuildScene(Object& root);

}  // namespace merivalo::minesweeper
