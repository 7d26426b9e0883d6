#pragma once

#include "shell/kit/pop_up_window.h"

namespace merivalo {

// A window for owners that open and close it by activating its object.
class ActivatedWindow : public PopUpWindow {
 public:
  using PopUpWindow::PopUpWindow;

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override { Group().SetShown(false); }
};

}  // namespace merivalo
