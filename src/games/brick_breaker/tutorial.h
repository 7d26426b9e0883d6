/*
 * Declares the function that returns this game's tutorial pages, by value.
 */
#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::brick_breaker {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::brick_breaker
