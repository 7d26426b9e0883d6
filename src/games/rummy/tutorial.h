#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::Rummy {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::Rummy
