#pragma once

#include "soundgen/samples.h"

namespace merivalo::soundgen {

// How long the room rings. A signal needs that much silence at its end.
inline constexpr double kReverbSeconds = 1.5;

// Adds the echo of a small, soft room; at `amount` 1 it is about as strong as the sound itself.
// Each `side`, 0 or 1, echoes a little differently, which makes the room seem wide.
void AddReverb(Signal& signal, double amount, int side);

}  // namespace merivalo::soundgen
