#pragma once

#include "engine/core/object.h"
#include "shell/root/so_game.h"

namespace merivalo {

class Label;
class ProgressBar;
class TileFace;

// The tile of one game, with its badge, or its lock while the crowns do not reach its cost.
class GameButton : public Component {
 public:
  void Init(const SO_Game& gameData, bool isFavourite);
  // Redraws it for the crowns held. The flag has no effect.
  void UpdateVisual(bool);
  // Only the first tap counts.
  void Click();

  const SO_Game& Record() const { return *GameData_; }
  bool Locked() const { return GO_Premium->ActiveSelf(); }

 private:
  void OnCreate() override;

  void BuildLock();
  void ClickLock();

  const SO_Game* GameData_ = nullptr;
  bool _clicked = false;
  TileFace* face_ = nullptr;
  Object* GO_Premium = nullptr;
  Label* TXT_crownText = nullptr;
  ProgressBar* IMG_crownFill = nullptr;
};

}  // namespace merivalo
