#pragma once

#include <vector>

#include "shell/frame/generic_tutorial.h"

namespace merivalo::spanish_cards::chinchon {

std::vector<TutorialPage> TutorialPages();

}  // namespace merivalo::spanish_cards::chinchon
