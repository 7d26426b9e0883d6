#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "games/klondike/rules.h"

namespace merivalo {
class SlabButton;
}

namespace merivalo::klondike {

class TableView;

// Keeps the moves that can be made now, and on each press glides the next of them to its place
// and back. Hints are free and unlimited.
class HintManager : public Component {
 public:
  static constexpr float kGlideSeconds = 0.75f;

  HintManager(const CardLogic& logic, TableView& table, SlabButton& button)
      : logic_(logic), table_(table), button_(button) {}

  std::vector<HintElement> Hints;
  int CurrentHintIndex = 0;
  bool IsHintProcess = false;

  // After every deal and every step; a step starts the list again from its first move.
  void UpdateAvailableForDragCards();
  void Hint();
  // Stops a glide, and its cards go back to their places.
  void ResetHint();
  void ActivateHintButton(bool isActive);

 private:
  void OnDisable() override { ResetHint(); }
  Routine HintTranslate(HintElement hint, float time);

  const CardLogic& logic_;
  TableView& table_;
  SlabButton& button_;
  RoutineHandle glide_;
  int gliding_card_ = -1;
};

}  // namespace merivalo::klondike
