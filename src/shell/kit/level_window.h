#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "shell/kit/pop_up_window.h"

namespace merivalo {

// A button of a level window: the name of its object and its text code.
struct LevelChoice {
  std::string name;
  std::string text;
};

// The window that asks for the level before a match: under its title a column of buttons from the
// easiest at the top to the hardest, whose faces warm with the difficulty. A tap while it is shown
// raises OnChosen with the button's index, from 0; whoever listens hides it.
//
//   root.Child("Levels").Add<LevelWindow>("game_choose_level",
//                                         std::vector<LevelChoice>{{"Easy", "game_easy"}, ...});
class LevelWindow : public PopUpWindow {
 public:
  static constexpr int kMostLevels = 3;

  // At most kMostLevels; more are logged and left out.
  LevelWindow(std::string title, std::vector<LevelChoice> levels);

  Event<int> OnChosen;

 protected:
  void OnCreate() override;

 private:
  std::vector<LevelChoice> levels_;
};

}  // namespace merivalo
