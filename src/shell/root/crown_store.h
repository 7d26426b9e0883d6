#pragma once

namespace merivalo {

// Opens the encrypted preferences with the deployment's password and salt. The root does so when it
// is created; until then no crowns are held.
void OpenEncryptedStore();

// The one way to the encrypted crown count. It is never negative, whatever is stored.
int CrownsHeld();
// Saves, and returns the new count. Crowns are never spent: an amount below 1 changes nothing.
int AddCrowns(int amount);

}  // namespace merivalo
