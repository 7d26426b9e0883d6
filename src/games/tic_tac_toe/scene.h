/*
 * Declares the one function that builds this game under a root object.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::tic_tac_toe {

void BuildScene(Object& root);

}  // namespace merivalo::tic_tac_toe
