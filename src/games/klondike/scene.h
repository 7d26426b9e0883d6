/*
 * Declares the call that builds the whole Klondike screen under a given root object.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::klondike {

void BuildScene(Object& root);

}  // namespace merivalo::klondike
