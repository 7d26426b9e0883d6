#pragma once

#include "shell/kit/pop_up_window.h"

namespace merivalo::checkers {

// The window that asks for the computer's level before the first move. It has buttons named
// "Easy", "Medium" and "Hard", for levels 1, 2 and 3.
class LevelPanel : public PopUpWindow {
 public:
  static constexpr int kLevels = 3;

  LevelPanel();

  Event<int> OnLevelChosen;

 protected:
  void OnCreate() override;
};

}  // namespace merivalo::checkers
