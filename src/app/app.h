#pragma once

namespace merivalo {

// Wires the platform, the services, the shell and the games into the running engine, and asks for
// the first scene.
void StartApp();

}  // namespace merivalo
