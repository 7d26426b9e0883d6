#pragma once

#include "engine/core/component.h"

namespace merivalo {
class AidButton;
}

namespace merivalo::tile_match {

// What a clue costs: nothing while free uses are left or advertisements are off, and otherwise a
// rewarded advertisement, without which the button is dimmed.
class ON_ClueButton : public Component {
 public:
  explicit ON_ClueButton(AidButton& button) : button_(button) {}

  bool Free() const { return freeClues_ || freeUses > 0; }

 private:
  void Start() override;
  void Update() override { CheckRewardedAvailable(); }
  void OnClick();
  void SetEnable(bool enable);
  void CheckRewardedAvailable();

  AidButton& button_;
  bool freeClues_ = false;
  int freeUses = 1;
};

}  // namespace merivalo::tile_match
