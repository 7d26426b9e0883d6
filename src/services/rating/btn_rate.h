#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/shell_link.h"

namespace merivalo {

// What a rate button does: it reports the tap and hands over to the shell's rate action.
class BtnRate : public Component {
 public:
  explicit BtnRate(std::string screen = "home") : _screen(std::move(screen)) {}

  void RateApp() {
    ReportButtonTap("rate", _screen);
    Shell().PressRateButton();
  }

 private:
  std::string _screen;
};

}  // namespace merivalo
