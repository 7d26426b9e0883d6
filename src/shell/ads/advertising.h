#pragma once

#include "engine/core/object.h"

// Puts the advertising services together with their views.
namespace merivalo {

// Provides the house advertisements, the consent form and the attribution log.
void ProvideLocalAdvertising();

// Creates the persistent manager, its front and the revenue forwarder.
void StartAdvertising();

// The launch's check for an app-open advertisement, with its overlay. It is inactive, and runs
// once it is activated: `hold` at once, and `release` when the start-up may go on.
Object& AddAppOpenChecker(Object& scene_root, Action hold, Action release);

}  // namespace merivalo
