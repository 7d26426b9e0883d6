#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "shell/kit/backdrop.h"

namespace merivalo::dominoes {

// The look of a set and its table. Tile faces are drawn white and tinted.
struct DO_Theme {
  Color piece;
  // The computer's hidden tiles and the face-down tiles of the boneyard.
  Color back;
  // The cloth of the table, from its top to its bottom.
  BackdropColors background;
  // The bands of the hands and the windows over the table.
  Color pieceBackgroundColor;
  Color topBackgroundColor;
};

// The coloured set, whose pips each have a colour of their value.
inline constexpr int kColouredTheme = 2;

const std::vector<DO_Theme>& Themes();
// Entry value − 1 is the pip colour of the value in the coloured set.
const std::array<Color, 6>& ColorDominoes();

// The seven pip slots of a half that a value shows: slot 3 is the middle, and 0 and 6, 1 and 5,
// 2 and 4 lie opposite each other through it.
std::array<bool, 7> GetValuePointsSettings(int value);
// The pips of a value in a theme: light on the dark sets, coloured in the coloured one.
Color GetDotColor(int value, int theme);

}  // namespace merivalo::dominoes
