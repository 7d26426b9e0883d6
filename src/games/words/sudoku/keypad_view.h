#pragma once

#include <vector>

#include "engine/core/object.h"
#include "games/words/sudoku/rules.h"

namespace merivalo {
class SlabButton;
}

namespace merivalo::sudoku {

// The digits 1 to 9 and the eraser, in two rows, at the size of a finger whatever the canvas.
class Keypad : public Component {
 public:
  static constexpr float kKeyHeight = 46;
  static constexpr float kGap = 6;
  static constexpr float kHeight = 2 * kKeyHeight + kGap;

  // With the key's value.
  Event<int> OnKey;

  SlabButton& Key(SU_KeyValue value) const { return *keys_[value]; }
  void SetInteractable(bool interactable);

 private:
  void OnCreate() override;

  std::vector<SlabButton*> keys_;
};

}  // namespace merivalo::sudoku
