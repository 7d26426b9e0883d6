#include "shell/root/crown_store.h"

#include "engine/prefs/prefs.h"
#include "shell/root/game_manager.h"

namespace merivalo {

int CrownsHeld() { return SecurePrefs().GetCount(GameManager::PP_CROWNNUMBER); }

int AddCrowns(int amount) {
  if (amount < 1) return CrownsHeld();
  return SecurePrefs().AddAndSave(GameManager::PP_CROWNNUMBER, amount);
}

}  // namespace merivalo
