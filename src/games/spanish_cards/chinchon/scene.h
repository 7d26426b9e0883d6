/*
 * Declares the one call that builds the chinchon scene on `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::spanish_cards::chinchon {

void BuildScene(Object& root);

}  // namespace merivalo::spanish_cards::chinchon
