/*
 * Declares the function that builds the Knucklebones match under a root object.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::knucklebones {

void BuildScene(Object& root);

}  // namespace merivalo::knucklebones
