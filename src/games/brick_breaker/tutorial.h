#pragma once

#include <vector>

#include "shell/frame/generic_tutorial.h"

namespace merivalo::Arkanoid {

std::vector<TutorialPage> Tutorial();

}  // namespace merivalo::Arkanoid
