#pragma once

#include "games/minesweeper/rules.h"
#include "shell/frame/keep_playing_rewarded_panel.h"

namespace merivalo::minesweeper {

class Ctr_GameBuscaminas;

// The offer to go on after a mine: the mine's square closes again.
class BuscaminasRewardedPanel : public KeepPlayingRewardedPanel {
 public:
  static inline Ref<BuscaminasRewardedPanel> Instance;

  explicit BuscaminasRewardedPanel(Ctr_GameBuscaminas& game)
      : KeepPlayingRewardedPanel(MiniGames::BUSCAMINAS), _game(game) {}

  void SetCasilla(Cell cell) { _casilla = cell; }
  void RewardedCompleted() override;
  void CancelRewarded() override;

 private:
  void OnCreate() override;

  Ctr_GameBuscaminas& _game;
  Cell _casilla;
};

}  // namespace merivalo::minesweeper
