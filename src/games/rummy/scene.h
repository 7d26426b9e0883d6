#pragma once

#include "engine/core/object.h"

namespace merivalo::Rummy {

void BuildScene(Object& root);

}  // namespace merivalo::Rummy
