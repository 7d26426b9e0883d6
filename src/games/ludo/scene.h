/*
 * Declares the one function that fills a root with the ludo scene.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::ludo {

void BuildScene(Object& root);

}  // namespace merivalo::ludo
