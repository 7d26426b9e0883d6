/*
 * Declares the one call that fills a root object with rummy.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::rummy {

void BuildScene(Object& root);

}  // namespace merivalo::rummy
