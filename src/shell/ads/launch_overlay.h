#pragma once

#include "engine/core/object.h"

namespace merivalo {

// What covers the splash while the launch waits for an app-open advertisement.
Object& AddLaunchOverlay(Object& parent);

}  // namespace merivalo
