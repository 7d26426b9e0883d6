#pragma once

#include "engine/core/object.h"

namespace merivalo::word_search {

void BuildScene(Object& root);

}  // namespace merivalo::word_search
