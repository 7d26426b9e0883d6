#pragma once

#include <span>
#include <string_view>

#include "driver/session.h"

namespace merivalo {

struct ShellScreen {
  std::string_view name;
  // Opens it from a freshly loaded menu.
  bool (*open)(Session& session);
  float settle_time = 1;
};

// The shell's panels, as `shots` and `audit` visit them.
std::span<const ShellScreen> ShellScreens();

}  // namespace merivalo
