/*
 * Offers the function that builds the bottles game under a root.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::bottles {

void BuildScene(Object& root);

}  // namespace merivalo::bottles
