#pragma once

#include "engine/core/object.h"

namespace merivalo::Blocks {

void BuildScene(Object& root);

}  // namespace merivalo::Blocks
