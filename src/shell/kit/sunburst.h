#pragma once

#include "engine/core/object.h"
#include "shell/kit/theme.h"

namespace merivalo {

// A glow with slowly turning rays, to set off a prize. Add it before what stands in front of it.
Object& AddSunburst(Object& parent, float diameter, Color color = theme::kGold);

}  // namespace merivalo
