/*
 * Offers the game's help pages, in the order they are listed.
 */
#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::bubble_shooter {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::bubble_shooter
