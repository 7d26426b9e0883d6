/*
 * Declares the call that fills a root object with the game, and its tutorial pages.
 */
#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo {
class Object;
}

namespace merivalo::falling_blocks {

void BuildScene(Object& root);
std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::falling_blocks
