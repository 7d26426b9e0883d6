#include "shell/root/root_link.h"

#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"

namespace merivalo {

std::string RootLink::Language() const {
  const auto& root = GameManager::Instance;
  return std::string(Texts::NameOf(root ? root->language_ : Texts::GetSystemLanguage()));
}

int RootLink::CrownsHeld() const { return merivalo::CrownsHeld(); }

void RootLink::PressRateButton() {
  if (GameManager::Instance) GameManager::Instance->PressRateButton();
}

void RootLink::DebugPrint(std::string_view text) {
  if (GameManager::Instance) GameManager::Instance->DebugPrint(text);
}

}  // namespace merivalo
