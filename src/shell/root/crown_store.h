#pragma once

namespace merivalo {

// The one way to the encrypted crown count. It is never negative, whatever is stored.
int CrownsHeld();
// Saves, and returns the new count. Crowns are never spent: an amount below 1 changes nothing.
int AddCrowns(int amount);

}  // namespace merivalo
