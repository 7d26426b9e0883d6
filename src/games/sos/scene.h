/*
 * Declares the function that fills a root object with the SOS screen.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::sos {

void BuildScene(Object& root);

}  // namespace merivalo::sos
