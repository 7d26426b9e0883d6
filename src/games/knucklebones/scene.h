#pragma once

#include "engine/core/object.h"

namespace merivalo::KnuckleBones {

void BuildScene(Object& root);

}  // namespace merivalo::KnuckleBones
