#pragma once

#include "engine/core/object.h"

namespace merivalo {

class CrownRushManager;
class Label;
class PopUpWindow;
class ProgressBar;
class SlabButton;

// Crown rush's win screen, or its lose screen with the offer of another try. It is set up anew at
// each showing. Its object starts inactive.
class Ctrl_FinCrownRush : public Component {
 public:
  static constexpr float tTryAgainTotal = 30;

  Ctrl_FinCrownRush(CrownRushManager& rush, bool lost) : rush_(rush), perder(lost) {}

  void Show();
  void Hide() { object().SetActive(false); }
  bool Shown() const { return object().ActiveSelf(); }
  void ShowCrowns();

  // The same game again, for a rewarded advertisement.
  void ClickTryAgain();
  void ClickRewarded();
  // To the menu. The run's crowns are the player's whichever way: each was stored as it landed.
  void ClickNoThanks();
  void DoblarCoronas() { ClickNoThanks(); }
  void BloquearTryAgain() { ClickNoThanks(); }
  void ClickMenuLose();

 private:
  void OnCreate() override;
  void Update() override;

  void BuildWin(Object& card);
  void BuildLose(Object& card);
  Routine Retry();

  CrownRushManager& rush_;
  bool perder;
  PopUpWindow* window_ = nullptr;
  Label* txtCrowns = nullptr;
  ProgressBar* imgBarraTiempo = nullptr;
  SlabButton* try_again_ = nullptr;
  float tTryAgain = 0;
};

}  // namespace merivalo
