#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::dominoes {

// The pages of the shell's tutorial.
std::vector<TutorialPage> Tutorial();
// The game's own how-to-play pages.
std::vector<TutorialPage> HowToPlayPages();

}  // namespace merivalo::dominoes
