#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "games/chess/rules.h"

namespace merivalo {
class PopUpWindow;
class SlabButton;
}  // namespace merivalo

namespace merivalo::chess {

// The human's promotion: four pieces, "Promote0" (rook) to "Promote3" (queen), and "PromoteOk".
class PromotionWindow : public Component {
 public:
  // With the piece chosen.
  Event<Ficha> OnChosen;

  // Opens with the queen chosen.
  void Iniciar();
  void ClickPieza(int choice);
  void ClickOk();
  bool Shown() const;
  int iPiezaPromocion() const { return choice_; }

 private:
  void OnCreate() override;

  PopUpWindow* window_ = nullptr;
  std::array<Object*, kPromotionChoices.size()> marks_{};
  int choice_ = 3;
};

}  // namespace merivalo::chess
