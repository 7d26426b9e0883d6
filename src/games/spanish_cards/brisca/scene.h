/*
 * Declares the function that fills a root object with the Brisca screen.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::spanish_cards::brisca {

void BuildScene(Object& root);

}  // namespace merivalo::spanish_cards::brisca
