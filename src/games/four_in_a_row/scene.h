/*
 * Declares the function that builds the four-in-a-row scene under `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::four_in_a_row {

void BuildScene(Object& root);

}  // namespace merivalo::four_in_a_row
