/*
 * Offers to go on after a crash and passes the outcome to the game: a completed reward continues
 * the run, a cancelled one finishes it. Each override runs the base panel's own step before its
 * own.
 */
#include "games/snake/rewarded_panel.h"

#include "games/snake/controller.h"
#include "games/snake/pictures.h"
#include "shell/kit/text.h"
#include "shell/kit/theme.h"

namespace merivalo::snake {

void SnakeRewardedPanel::OnCreate() {
  KeepPlayingRewardedPanel::OnCreate();
  Instance = this;
  _delay = 0.25f;
  DrawCrash(Content().Child("Picture").At(0, 28));
  AddText(Content().Child("Text").DockBottom(44, {.bottom = 4}), "snake_keep_playing",
          theme::Paragraph(15, theme::kInk));
}

void SnakeRewardedPanel::RewardedCompleted() {
  KeepPlayingRewardedPanel::RewardedCompleted();
  _game.ContinueGame();
}

void SnakeRewardedPanel::CancelRewarded() {
  KeepPlayingRewardedPanel::CancelRewarded();
  _game.Finish();
}

}  // namespace merivalo::snake
