/*
 * Declares the one call that builds the sudoku scene under `root`.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::sudoku {

void BuildScene(Object& root);

}  // namespace merivalo::sudoku
