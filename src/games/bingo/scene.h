/*
 * Declares the function that builds the bingo screen under root.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::bingo {

void BuildScene(Object& root);

}  // namespace merivalo::bingo
