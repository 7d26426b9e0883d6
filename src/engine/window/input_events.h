#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace merivalo {

// Passes a mouse, touch or key event on to Input, and ignores any other. `window_size` is in the
// desktop's units, which at high dpi are not pixels.
void DeliverInput(const SDL_Event& event, Vec2 window_size);

}  // namespace merivalo
