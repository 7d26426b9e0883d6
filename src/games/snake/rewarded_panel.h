#pragma once

#include "shell/frame/keep_playing_rewarded_panel.h"

namespace merivalo::snake {

class Ctrl_GameSnake;

// The offer of a new snake after a crash.
class SnakeRewardedPanel : public KeepPlayingRewardedPanel {
 public:
  static inline Ref<SnakeRewardedPanel> Instance;

  explicit SnakeRewardedPanel(Ctrl_GameSnake& game)
      : KeepPlayingRewardedPanel(MiniGames::SNAKE), _game(game) {}

  void RewardedCompleted() override;
  void CancelRewarded() override;

 private:
  void OnCreate() override;

  Ctrl_GameSnake& _game;
};

}  // namespace merivalo::snake
