#pragma once

#include "engine/anim/tween.h"

namespace merivalo {
class Animator;
class Button;
class Image;
class Label;
class SetText;
class SlabButton;
}  // namespace merivalo

namespace merivalo::block_puzzle {

enum class NoMoreMovesMode {
  NONE,
  NO_MOVES_REWARDED_ON,
  NO_MOVES_REWARDED_OFF,
  LIGHTNING_REWARDED_ON,
  LIGHTNING_REWARDED_OFF,
};

// The card that says why the match is over while the stone board shakes. It plays when its object
// is activated, and blocks the whole screen.
class NoMoreMoves : public Component {
 public:
  enum class AfterHideAction { END_WINDOW, NEW_CHANCE };

  AfterHideAction afterHideAction_ = AfterHideAction::END_WINDOW;

  void SetMode(NoMoreMovesMode mode) { mode_ = mode; }
  void SetButtonsInteractable(bool interactable);
  void StartCountdown();
  // Slides the card away, and then runs NextAction.
  void Hide();
  void HideForEndWindow() { afterHideAction_ = AfterHideAction::END_WINDOW; }
  // Once the advertisement of the rewarded choice has been watched.
  void HideForNewChance();
  void NextAction();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void BuildCard();
  void DefineClips();
  void PressNewChance();
  Tween Appear();
  Tween CountDown();

  NoMoreMovesMode mode_ = NoMoreMovesMode::NO_MOVES_REWARDED_ON;
  Object* card_ = nullptr;
  Image* icon_ = nullptr;
  SetText* reason_ = nullptr;
  Label* countdownText_ = nullptr;
  Button* noThanksButton_ = nullptr;
  SlabButton* newChanceButton_ = nullptr;
  Animator* animator_ = nullptr;
};

}  // namespace merivalo::block_puzzle
