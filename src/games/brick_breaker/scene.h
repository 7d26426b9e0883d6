/*
 * Declares the function that builds the whole game under an object.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::brick_breaker {

void BuildScene(Object& root);

}  // namespace merivalo::brick_breaker
