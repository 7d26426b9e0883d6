#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo::Arkanoid {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::Arkanoid
