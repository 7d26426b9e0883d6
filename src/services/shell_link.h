#pragma once

#include <string>
#include <string_view>

namespace merivalo {

// The little that the services need of the shell, which lies above them. This base stands for a
// shell that is not there; the app installs the real one with Provide<ShellLink, ...>.
class ShellLink {
 public:
  virtual ~ShellLink() = default;

  // The code of the current language, such as "EN".
  virtual std::string Language() const { return "EN"; }
  virtual int CrownsHeld() const { return 0; }

  virtual void PressRateButton() {}
  virtual void DebugPrint(std::string_view /*text*/) {}
};

// The installed link, or else the base.
ShellLink& Shell();

}  // namespace merivalo
