#pragma once

#include "engine/core/calendar.h"
#include "engine/core/object.h"
#include "shell/root/so_game.h"

namespace merivalo {

class Animator;
class CanvasGroup;
class GameIcon;
class Label;
class PopUpWindow;
class ProgressBar;

// The menu's button that offers one unlocked game after another for double crowns. Each run, and
// each spent offer, is followed by one window without a game.
class CrownGameDoublerButton : public Component {
 public:
  static constexpr float bonusTimeDurationSeconds = 60;

  // The panel that explains the wait goes into `windows`.
  explicit CrownGameDoublerButton(Object& windows) : windows_(windows) {}

  void ClickBoton();
  bool LockedPanelShown() const;
  void CloseTimeLockedPanel();
  void GetRandomMiniGame();
  void SetupMiniGameImage();

  // Null while none is offered.
  const SO_Game* OfferedGame() const { return GameData_; }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void BuildButton();
  void BuildLockedPanel();
  void BeginWait();
  void Offer(const SO_Game& game);
  float Elapsed() const;

  Object& windows_;
  CanvasGroup* cg = nullptr;
  Animator* buttonAnim = nullptr;
  GameIcon* gameImage = nullptr;
  Label* timerText = nullptr;
  Label* timerText2 = nullptr;
  ProgressBar* timerFill = nullptr;
  PopUpWindow* lockedPanel = nullptr;

  DateTime startDate;
  const SO_Game* GameData_ = nullptr;
  bool _clicked = false;
};

}  // namespace merivalo
