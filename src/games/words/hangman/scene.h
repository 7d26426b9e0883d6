/*
 * Offers the one function that fills a root object with the complete hangman game.
 */
#pragma once

#include "engine/core/object.h"

namespace merivalo::hangman {

void BuildScene(Object& root);

}  // namespace merivalo::hangman
