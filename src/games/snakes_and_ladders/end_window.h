#pragma once

#include "engine/core/component.h"

namespace merivalo {
class CanvasGroup;
class Slab;
}  // namespace merivalo

namespace merivalo::snakes_and_ladders {

// A window of the race's result that slides up over the board, with the ways home and into a new
// race. It waits hidden below the screen, and no race opens it: the shell's pop-up closes every
// race.
class SS_EndWindow : public Component {
 public:
  Event<> OnHome, OnReplay;

  // Reports the result, shows its objects, white on a loss, and lets the window answer.
  void InitializeWindow(bool win);

 private:
  void OnCreate() override;

  Slab* backgroundImg = nullptr;
  CanvasGroup* CG = nullptr;
  Object* WinObjects = nullptr;
  Object* LoseObjects = nullptr;
};

}  // namespace merivalo::snakes_and_ladders
