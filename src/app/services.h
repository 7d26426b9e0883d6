#pragma once

namespace merivalo {

// Installs the local platform behind every service but the advertisements, and makes the managers
// that last for the whole run. They begin with the first scene, so that remote crown costs have
// arrived by the time that the root copies them.
void StartServices();

}  // namespace merivalo
