/*
 * Declares the function that returns the dots-and-boxes tutorial pages in order.
 */
#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::dots_and_boxes {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::dots_and_boxes
