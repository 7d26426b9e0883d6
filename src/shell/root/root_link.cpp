/*
 * Forwards the services' questions and requests to the shell; the rate and debug requests are
 * dropped while there is no GameManager.
 */
#include "shell/root/root_link.h"

#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "shell/texts/translate.h"

namespace merivalo {

std::string RootLink::Language() const { return std::string(Texts::NameOf(CurrentLanguage())); }

// The qualifier is needed: inside the class the bare name finds this member, which would call
// itself without end.
int RootLink::CrownsHeld() const { return merivalo::CrownsHeld(); }

void RootLink::PressRateButton() {
  if (GameManager::Instance) GameManager::Instance->PressRateButton();
}

void RootLink::DebugPrint(std::string_view text) {
  if (GameManager::Instance) GameManager::Instance->DebugPrint(text);
}

}  // namespace merivalo
