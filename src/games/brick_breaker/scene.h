#pragma once

#include "engine/core/object.h"

namespace merivalo::Arkanoid {

void BuildScene(Object& root);

}  // namespace merivalo::Arkanoid
