/*
 * Declares the function that lists the block puzzle's tutorial pages.
 */
#pragma once

#include "shell/frame/tutorial_page.h"

namespace merivalo::block_puzzle {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::block_puzzle
