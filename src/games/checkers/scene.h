/*
 * Declares the function that builds the draughts screen under `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::checkers {

void BuildScene(Object& root);

}  // namespace merivalo::checkers
