#pragma once

#include "engine/core/object.h"

namespace merivalo::words {
class PanelGame;
}

namespace merivalo::sudoku {

// What covers the keypad when the board is full and wrong: a word and one button that clears the
// wrong digits. Its object is inactive. Each time that it is shown it pops up, has the game mark
// the wrong squares and only then lets the button respond (through `CanPressNextButton`).
Object& AddLoseScene(Object& parent, words::PanelGame& game, Action correct);

}  // namespace merivalo::sudoku
