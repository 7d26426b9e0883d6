#pragma once

#include "shell/frame/generic_tutorial.h"

namespace merivalo::Blocks {

std::vector<TutorialPage> TutorialPages();

}  // namespace merivalo::Blocks
