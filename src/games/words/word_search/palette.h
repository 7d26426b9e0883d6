#pragma once

#include <iterator>

#include "shell/kit/theme.h"

namespace merivalo::word_search {

// The letters under a line, and all others.
inline constexpr Color lColoresLetras[] = {theme::kMidnight, Color::Hex(0x463C86)};

inline constexpr Color lineColor[] = {
    theme::kGold,         Color::Hex(0x5CC0FF), Color::Hex(0xFF8585),
    Color::Hex(0x4AD991), Color::Hex(0xB69DFF), theme::kOrange,
    Color::Hex(0x45DCD4), Color::Hex(0xFF93D2), Color::Hex(0xB4DE45)};

// The colour of the line, and the strike, of the word that is found after `found` others.
constexpr Color LineColor(int found) { return lineColor[found % std::size(lineColor)]; }

}  // namespace merivalo::word_search
