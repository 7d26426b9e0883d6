#pragma once

#include <string>

#include "engine/core/object.h"

namespace merivalo {

// The buttons of a title screen that leads into a single game.
class MainMenuClicks : public Component {
 public:
  explicit MainMenuClicks(Object& how_to_panel) : how_to_panel_(how_to_panel) {}

  void OnClickPLay() const;
  void OpenHowTo() { how_to_panel_.SetActive(true); }
  void CloseHowTo() { how_to_panel_.SetActive(false); }
  static void OnClickMoreGames();
  static void OnClickRate();

  std::string NextSceneName = "GameScene";

 private:
  Object& how_to_panel_;
};

}  // namespace merivalo
