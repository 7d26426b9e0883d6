/*
 * Declares the function that builds the whole snake scene under `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::snake {

void BuildScene(Object& root);

}  // namespace merivalo::snake
