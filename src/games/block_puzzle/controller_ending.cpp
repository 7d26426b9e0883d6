// The part of Game that ends a match: the explosion, the stones and the hand-off to the shell.

#include "engine/core/time.h"
#include "games/block_puzzle/board.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/explosion.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/look.h"
#include "games/block_puzzle/tray.h"
#include "shell/frame/match_end.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kEndMusicVolume = 0.2f;

}  // namespace

void Game::ExplodeLightning(Square& square) { StartRoutine(CR_ExplodeLightning(&square)); }

Routine Game::CR_ExplodeLightning(Square* square) {
  PlaySound(elctExplosionClip_);
  thunder_.Play(thunderGameOverClip_);
  parts_.bolts.object().SetActive(true);
  const float duration = GameManager::Instance->lightningGameOverDuration_;
  // The break comes after the aim and a frame's wait, so the last aim, at 1, stays for a frame:
  // with a duration of 1 and frames of 0.5 the bolts are aimed at 0, 0.5 and 1.
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    parts_.bolts.Aim(square->object().WorldPosition(), parts_.board.Extent(),
                     Clamp01(elapsed / duration));
    co_await NextFrame();
    if (elapsed >= duration) break;
  }
  PlaySound(elctExplosionClip_);
  StopExplosion();
  GameOver(GameOverMode::LIGHTNING);
}

void Game::StopExplosion() {
  thunder_.Release();
  parts_.bolts.object().SetActive(false);
}

void Game::GameOver(GameOverMode mode) {
  // Before the stones, so that SetStony finds only the blocks that remain, and a match carried on
  // starts with no lightning.
  RemoveAllLightnings();
  matchEnded_ = true;
  if (!modoCrownRush) return GameOverMessage(mode, true);
  // The placement that reaches the target has won, even if nothing fits after it.
  if (score_ < iPuntosCrownRush) CrownRushManager::Instance->Perder();
}

void Game::GameOverMessage(GameOverMode mode, bool withRewarded) {
  using enum NoMoreMovesMode;
  SetInteractable(false);
  parts_.board.SetStony(true);
  if (mode == GameOverMode::LIGHTNING) {
    EnableGameOverMessage(true, withRewarded ? LIGHTNING_REWARDED_ON : LIGHTNING_REWARDED_OFF);
  } else {
    EnableGameOverMessage(true, withRewarded ? NO_MOVES_REWARDED_ON : NO_MOVES_REWARDED_OFF);
  }
  if (!withRewarded) StartRoutine(CR_SetStonyQuickly());
  // At once, so that whoever leaves during the countdown keeps the record.
  if (newRecordAchieved_) GameManager::Instance->NewRecord(score_);
  // A press in an earlier message leaves the buttons disabled, and the same pop-up serves again
  // after a second chance.
  parts_.pop_up.SetButtonsInteractable(true);
}

void Game::EnableGameOverMessage(bool enable, NoMoreMovesMode mode) {
  parts_.pop_up.SetMode(mode);
  parts_.pop_up.object().SetActive(enable);
}

void Game::StartCountdown() {
  // Two countdowns at once would each open the end window.
  StopStonyProcess();
  stone_countdown_ = StartRoutine(CR_SetStony());
}

// Stopped during the wait, it leaves the board shaking and the resizer off, so CR_SetStonyQuickly
// and CR_RemoveStony both end the shake themselves.
Routine Game::CR_SetStony() {
  parts_.board.SetShake(true);
  co_await Seconds(kStoneCountdownSeconds);
  parts_.board.SetShake(false);
  OpenEndWindow();
  EnableGameOverMessage(false, NoMoreMovesMode::NONE);
}

void Game::PressRewardedButton() { parts_.pop_up.SetButtonsInteractable(false); }

void Game::PressNoThanksButton() {
  // Otherwise the countdown would go on and open the end window by itself.
  StopStonyProcess();
  parts_.pop_up.SetButtonsInteractable(false);
  parts_.pop_up.HideForEndWindow();
  StartRoutine(CR_SetStonyQuickly());
}

Routine Game::CR_SetStonyQuickly() {
  co_await Seconds(GameManager::Instance->restoreGemsDuration_);
  matchEnded_ = true;
  parts_.board.SetShake(false);
}

// There is no other goal: a match is won by beating the record.
void Game::OpenEndWindow() {
  if (AudioManager::Instance) AudioManager::Instance->SetMusicVolume(kEndMusicVolume);
  SetInteractable(false);
  // The record was kept as the match went.
  FinishMatch({.result = newRecordAchieved_ ? EndGamePopUpType::win : EndGamePopUpType::lose,
               .score = score_,
               .best = GameManager::Instance->record,
               .new_best = newRecordAchieved_});
}

// Keeps the score and newRecordAchieved_. A record already stored is stored again at the next
// ending, with a score at least as high.
void Game::NewChance() {
  StopStonyProcess();
  matchEnded_ = false;
}

void Game::RemoveStony() { StartRoutine(CR_RemoveStony()); }

Routine Game::CR_RemoveStony() {
  PlaySound(despetrificarClip_);
  parts_.board.SetShake(false);
  co_await Seconds(GameManager::Instance->restoreGemsDuration_);
  parts_.board.SetStony(false);
  SetInteractable(true);
  // The old pieces go because the match may have ended with none of them fitting; true asks for
  // pieces that fit, where a new match passes false.
  parts_.tray.DestroyAllPieces();
  parts_.tray.FillPieces(true);
}

}  // namespace merivalo::block_puzzle
