/*
 * Reads and raises the crown count under a single key of the encrypted preferences, which
 * OpenEncryptedStore has to set up before the count can be used.
 */
#include "shell/root/crown_store.h"

#include "engine/prefs/prefs.h"
#include "engine/resources/deployment.h"
#include "shell/root/game_manager.h"

namespace merivalo {

void OpenEncryptedStore() {
  InitSecurePrefs(Deployment::Text("prefsPassword"), Deployment::Text("prefsSalt"));
}

int CrownsHeld() { return SecurePrefs().GetCount(GameManager::PP_CROWNNUMBER); }

int AddCrowns(int amount) {
  if (amount < 1) return CrownsHeld();
  return SecurePrefs().AddAndSave(GameManager::PP_CROWNNUMBER, amount);
}

}  // namespace merivalo
