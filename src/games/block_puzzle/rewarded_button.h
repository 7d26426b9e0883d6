#pragma once

#include "engine/core/object.h"

namespace merivalo {
class SlabButton;
}

namespace merivalo::block_puzzle {

// Holds the button that clears the board off its parent's top right corner. The button responds,
// and twinkles, only while the tray does.
class RewardedButton : public Component {
 public:
  RewardedButton(SlabButton& button, float horizontalOffset, float verticalOffset)
      : button_(button), horizontalOffset(horizontalOffset), verticalOffset(verticalOffset) {}

  void SetOffest() { object().At(-horizontalOffset, -verticalOffset); }
  void SetInteractable(bool interactable);

 private:
  void OnCreate() override;
  void Update() override;

  SlabButton& button_;
  float horizontalOffset;
  float verticalOffset;
  Object* shiny_ = nullptr;
};

}  // namespace merivalo::block_puzzle
