/*
 * Offers to keep playing after a mine and passes the answer to the game. The controller must call
 * SetCasilla before Show, because a completed reward closes that square again.
 */
#include "games/minesweeper/rewarded_panel.h"

#include "engine/render/image.h"
#include "games/minesweeper/controller.h"
#include "shell/kit/text.h"
#include "shell/kit/theme.h"

namespace merivalo::minesweeper {

void BuscaminasRewardedPanel::OnCreate() {
  KeepPlayingRewardedPanel::OnCreate();
  // The controller makes the offer only if this is set; otherwise a mine ends the match at once.
  Instance = this;
  Content().Child("Mine").At(0, 30).Sized(56, 56).Add<Image>("minesweeper/mine");
  AddText(Content().Child("Text").DockBottom(44, {.bottom = 4}), "minesweeper_keep_playing",
          theme::Paragraph(15, theme::kInk));
}

void BuscaminasRewardedPanel::RewardedCompleted() {
  KeepPlayingRewardedPanel::RewardedCompleted();
  _game.ContinueAfterMine(_casilla);
}

void BuscaminasRewardedPanel::CancelRewarded() {
  KeepPlayingRewardedPanel::CancelRewarded();
  _game.LoseAfterMine();
}

}  // namespace merivalo::minesweeper
