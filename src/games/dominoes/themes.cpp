/*
 * Holds the eight looks of the tiles and the table as one fixed list, and turns a tile value into
 * the pip slots and the pip colour that show it. Callers pick a look by its index in the list, and
 * the pip colour is chosen by that same index. Nothing here changes after it is built.
 */
#include "games/dominoes/themes.h"

#include "shell/kit/theme.h"

namespace merivalo::dominoes {

const std::vector<DO_Theme>& Themes() {
  // The position in this list is the theme index. kColouredTheme and the range in GetDotColor
  // point at entries by number, so a new set goes at the end; one put in the middle would give the
  // sets after it the wrong pips.
  static const std::vector<DO_Theme> kThemes{
      {theme::kCream,
       theme::kIndigo,
       {Color::Hex(0x1C8660), Color::Hex(0x12664C)},
       Color::Hex(0x0E4D3C),
       Color::Hex(0x0B3D36)},
      {Color::Hex(0xEAF6FF),
       Color::Hex(0x2A7FD4),
       {Color::Hex(0x2378B8), Color::Hex(0x18568F)},
       Color::Hex(0x123E6B),
       Color::Hex(0x0E2F52)},
      {theme::kCream,
       theme::kViolet,
       {Color::Hex(0x5546C8), Color::Hex(0x3B2F8F)},
       Color::Hex(0x2C2768),
       Color::Hex(0x221E55)},
      {Color::Hex(0xFFEBDD),
       Color::Hex(0xE0674A),
       {Color::Hex(0xB8543E), Color::Hex(0x8E3B2E)},
       Color::Hex(0x5E2A22),
       Color::Hex(0x4A211B)},
      {Color::Hex(0xE6FFF3),
       Color::Hex(0x1FA06A),
       {Color::Hex(0x2E8C86), Color::Hex(0x1F6661)},
       Color::Hex(0x144A46),
       Color::Hex(0x0F3A37)},
      {Color::Hex(0x3A3450),
       theme::kGold,
       {Color::Hex(0x8A5A3C), Color::Hex(0x633E28)},
       Color::Hex(0x3E2819),
       Color::Hex(0x2F1E13)},
      {Color::Hex(0x24306B),
       Color::Hex(0x9B7BFF),
       {Color::Hex(0x1E1B4B), Color::Hex(0x14123A)},
       Color::Hex(0x2C2768),
       Color::Hex(0x221E55)},
      {Color::Hex(0x9E2B3A),
       theme::kCream,
       {Color::Hex(0x3A3F4A), Color::Hex(0x262A32)},
       Color::Hex(0x1E2128),
       Color::Hex(0x17191F)},
  };
  return kThemes;
}

const std::array<Color, 6>& ColorDominoes() {
  static constexpr std::array<Color, 6> kColours{Color::Hex(0xE5484D), Color::Hex(0xF08C1A),
                                                 Color::Hex(0x2FA85A), Color::Hex(0x2F7BE0),
                                                 Color::Hex(0x8A4FD8), Color::Hex(0xD63C8E)};
  return kColours;
}

std::array<bool, 7> GetValuePointsSettings(int value) {
  switch (value) {
    // Odd values light the middle slot, and each opposite pair adds two: 5 is slot 3 with 0 and 6,
    // and 1 and 5.
    case 1:
      return {false, false, false, true, false, false, false};
    case 2:
      return {true, false, false, false, false, false, true};
    case 3:
      return {true, false, false, true, false, false, true};
    case 4:
      return {true, true, false, false, false, true, true};
    case 5:
      return {true, true, false, true, false, true, true};
    case 6:
      return {true, true, true, false, true, true, true};
    default:
      return {};
  }
}

Color GetDotColor(int value, int theme) {
  if (theme == kColouredTheme) {
    // The range test keeps a blank half, value 0, from reading entry -1.
    return value >= 1 && value <= 6 ? ColorDominoes()[value - 1] : kBlack;
  }
  if (theme >= 5 && theme <= 7) return kWhite;
  return theme::kInk;
}

}  // namespace merivalo::dominoes
