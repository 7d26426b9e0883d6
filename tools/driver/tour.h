#pragma once

#include <functional>
#include <string>

#include "driver/driver.h"

namespace merivalo {

// A screen that is showing and has settled.
struct Sight {
  std::string name;
  // Lets that many seconds go by without leaving it.
  std::function<void(float seconds)> linger;
};

using Viewer = std::function<void(const Sight&)>;

// Leads `viewer` past every screen of a game, or, for the menu, of the shell. The start-up's
// screens are among those only in an app that has just been started.
void Tour(Driver& driver, const std::string& scene, const Viewer& viewer);

}  // namespace merivalo
