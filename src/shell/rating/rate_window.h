#pragma once

namespace merivalo {

// Makes the persistent rate window and the system that opens it, unless they exist already.
void CreateRateWindow();

}  // namespace merivalo
