/*
 * Holds the game's shared colours; the tray's also tints the icon of the no-moves notice.
 */
#pragma once

#include "engine/core/math.h"

namespace merivalo::tile_match {

inline constexpr Color kBackdropTop = Color::Hex(0x137A80);
inline constexpr Color kBackdropBottom = Color::Hex(0x17306A);
inline constexpr Color kTrayColor = Color::Hex(0x0D3B52);

}  // namespace merivalo::tile_match
