#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

// Still pictures made of the game's own pieces.
namespace merivalo::snake {

std::vector<TutorialPage> Tutorial();

// A dazed snake against the end of a strip of lawn.
void DrawCrash(Object& picture);

}  // namespace merivalo::snake
