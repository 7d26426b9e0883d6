/*
 * Declares the function that builds the whole scene under `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::tile_match {

void BuildScene(Object& root);

}  // namespace merivalo::tile_match
