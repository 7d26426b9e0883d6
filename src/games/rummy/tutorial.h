/*
 * Gives the rummy tutorial's pages in the order of the list.
 */
#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::rummy {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::rummy
