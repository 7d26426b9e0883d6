#pragma once

#include "shell/kit/backdrop.h"

namespace merivalo {

// The room around a card table, for GameScreenLook::backdrop.
inline constexpr BackdropColors kFeltBackdrop{Color::Hex(0x14584B), Color::Hex(0x0A302F)};
// A plate or a button that lies on the felt or beside it.
inline constexpr Color kFeltPanel = Color::Hex(0x0B3D36);

// The cloth from its top to its bottom.
inline constexpr BackdropColors kGreenCloth{Color::Hex(0x1C8660), Color::Hex(0x12664C)};

// Fills `parent` with a table of felt in a wooden rim, behind whatever is added afterwards.
Object& AddFeltTable(Object& parent, BackdropColors cloth = kGreenCloth);

}  // namespace merivalo
