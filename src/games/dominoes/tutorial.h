#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::dominoes {

// The pages of the shell's tutorial.
std::vector<TutorialPage> Tutorial();
// The game's own how-to-play pages.
std::vector<TutorialPage> HowToPlayPages();
// The pages of the game in which a side that cannot play passes and nobody draws.
std::vector<TutorialPage> BlockedPages();

}  // namespace merivalo::dominoes
