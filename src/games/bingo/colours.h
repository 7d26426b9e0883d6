#pragma once

#include <array>

#include "shell/kit/theme.h"

namespace merivalo::bingo {

// Each column of numbers has its colour, on the balls, the letters and the board of numbers.
inline constexpr std::array<Color, 5> kColumnColours{theme::kSky, theme::kCoral, theme::kGreen,
                                                     theme::kViolet, theme::kOrange};
constexpr Color ColumnColour(int column) { return kColumnColours[column % 5]; }

// The player's own marks, and those of a won prize.
inline constexpr Color kDaubColour = theme::kIndigo;
inline constexpr Color kPrizeColour = Color::Hex(0xE0A21A);

}  // namespace merivalo::bingo
