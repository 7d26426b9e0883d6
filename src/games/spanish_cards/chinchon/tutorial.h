/*
 * Declares the source of the chinchon tutorial's pages.
 */
#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::spanish_cards::chinchon {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::spanish_cards::chinchon
