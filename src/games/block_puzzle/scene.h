/*
 * Declares the single entry point that fills an empty root object with a match.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::block_puzzle {

void BuildScene(Object& root);

}  // namespace merivalo::block_puzzle
