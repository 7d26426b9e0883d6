#pragma once

#include "engine/anim/tween.h"

namespace merivalo {

// Tells the player that a tap was refused, such as one on a cell that is taken or a column that is
// full: the kit's refusal sound, and a short shake from side to side of what was tapped. It
// returns the shake, which ends where it began.
Tween RefuseTap(Object& tapped);

}  // namespace merivalo
