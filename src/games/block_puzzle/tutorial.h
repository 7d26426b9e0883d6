#pragma once

#include "shell/frame/tutorial_page.h"

namespace merivalo::Blocks {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::Blocks
