#pragma once

namespace merivalo {

// Lays the advertising log over the top of every scene. It takes no taps.
void CreateAdsDebuggerView();

}  // namespace merivalo
