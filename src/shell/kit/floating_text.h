#pragma once

#include "engine/anim/tween.h"

namespace merivalo {

class Label;

inline constexpr float kFloatRise = 32;

// Pops a text such as "+5" up, and lets it rise by kFloatRise while it fades. Its object is the
// caller's to remove when the tween completes.
Tween FloatAway(Label& text);

}  // namespace merivalo
