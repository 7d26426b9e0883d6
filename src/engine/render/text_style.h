#pragma once

#include "engine/core/math.h"

namespace merivalo {

enum class Font { ExtraBold, SemiBold };
enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Sizes are in the local units of the text's object: dp, unless that is scaled.
struct TextStyle {
  float size = 16;
  Color color = kWhite;
  Font font = Font::ExtraBold;
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  // Breaks lines between words to fit the width.
  bool wrap = false;
  // A text that does not fit shrinks, down to this size.
  float min_size = 11;
  float outline = 0;
  Color outline_color = kBlack;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace merivalo
