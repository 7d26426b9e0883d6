/*
 * Builds the carrom table, its match and buttons under `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::carrom {

void BuildScene(Object& root);

}  // namespace merivalo::carrom
