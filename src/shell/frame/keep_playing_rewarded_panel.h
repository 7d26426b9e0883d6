#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/root/mini_games.h"

namespace merivalo {

// The offer to go on after a lost run: free the first time in a game, then for an advertisement.
// A game derives from it, draws into Content() and says what going on and declining do.
class KeepPlayingRewardedPanel : public Component {
 public:
  // The size of Content().
  static constexpr Vec2 kContentSize{268, 130};

  explicit KeepPlayingRewardedPanel(MiniGames game);

  void Show();
  void Hide();
  // From the start of Show to the end of Hide.
  bool IsShown() const;

  void WatchRewarded();
  // An override calls these first.
  virtual void RewardedCompleted();
  virtual void CancelRewarded();

 protected:
  void OnCreate() override;

  // Between the title and the buttons.
  Object& Content() const { return *content_; }

  float _delay = 0.5f;
  float _windowScale = 1;
  // A derived panel's timer; it is stopped as soon as the player acts.
  Tween _autoCloseTween;

 private:
  RewardedAid aid_;
  CanvasGroup* _group = nullptr;
  Object* _window = nullptr;
  Object* _rewardedAdIcon = nullptr;
  Object* content_ = nullptr;
  Tween motion_;
};

// Lets a game-over screen switch its rewarded button on and off.
class GameOverRewardedButton : public Component {
 public:
  explicit GameOverRewardedButton(Button& button) : button_(button) {}

  void SetInteractable(bool interactable) { button_.interactable = interactable; }

 private:
  Button& button_;
};

}  // namespace merivalo
