#pragma once

#include "games/spanish_cards/chinchon/rules.h"
#include "shell/kit/activated_window.h"

namespace merivalo {
class Label;
}

namespace merivalo::spanish_cards::chinchon {

// The window between two hands, with what each player's total has come to. It deactivates its own
// object.
class Ctrl_RondaChinchon : public ActivatedWindow {
 public:
  Ctrl_RondaChinchon();

  Event<> OnNextHand;

  void RondaPuntos(Points totals, Points points);
  void ClickSigueinte();

 private:
  void OnCreate() override;

  std::array<Label*, 2> lines_{};
};

}  // namespace merivalo::spanish_cards::chinchon
