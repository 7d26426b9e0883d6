#pragma once

#include "services/shell_link.h"

namespace merivalo {

// Answers the services from the root and the shell's stores. It is safe before the root exists.
class RootLink : public ShellLink {
 public:
  std::string Language() const override;
  int CrownsHeld() const override;

  void PressRateButton() override;
  void DebugPrint(std::string_view text) override;
};

}  // namespace merivalo
