/*
 * Keeps the state of one game and hands its result to the shell. A hit on a brick arrives through
 * the event hub, adds to the score and may complete the challenge; either way of losing arrives at
 * GameOver. A single flag says whether play is running, and the waits at the end read it so that
 * routines elsewhere halt with the game.
 */
#include "games/brick_breaker/controller.h"

#include "engine/anim/particles.h"
#include "engine/core/time.h"
#include "games/brick_breaker/events.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/pause_menu.h"

namespace merivalo::brick_breaker {

void Arkanoid_GameManager::OnCreate() {
  // A duplicate leaves before it subscribes, so points are not counted twice.
  if (Instance) return object().Destroy();
  Instance = this;
  Events().BrickBroken.Add(this, &Arkanoid_GameManager::AddScore);
  Events().AddGameOver({this, &Arkanoid_GameManager::GameOver});
}

// The flag starts out false, so play begins only once the tutorial's action calls Unpause.
void Arkanoid_GameManager::Start() {
  const Action unpause{this, &Arkanoid_GameManager::Unpause};
  PauseMenu::instance->SetTutorialActions(unpause, false);
  PauseMenu::instance->SetPauseActions({this, &Arkanoid_GameManager::Pause}, unpause);
  ads::ShowBanner();
  modoCrownRush = JoinCrownRush(this);
  PauseMenu::instance->goArcadeMode.SetActive(modoCrownRush);
}

// The pause menu may ask for either twice in a row, and a ball would then forget its velocity.
void Arkanoid_GameManager::Pause() {
  if (std::exchange(_gameState, false)) Events().Pause();
}

void Arkanoid_GameManager::Unpause() {
  if (!std::exchange(_gameState, true)) Events().Unpause();
}

// With two balls the first loss only lowers the count to 1; the next one brings it to 0 and ends
// the game.
void Arkanoid_GameManager::RemoveBall() {
  // The balls also go when the scene is unloaded, and that is no defeat.
  if (--currentBallsInGame <= 0 && object().Active()) Events().LastBallFallen();
}

void Arkanoid_GameManager::AddScore(int scoreToAdd) {
  score_ += scoreToAdd;
  CheckRetos();
}

void Arkanoid_GameManager::CheckRetos() {
  if (_challengeCompleted) return;
  _challengeCompleted = MeetChallengeIf(Reto::etipoReto::arkanoid_points, [this](const Reto& reto) {
    // Strictly more: a score equal to the target does not complete the challenge yet.
    return score_ > reto.iNumVariable;
  });
}

void Arkanoid_GameManager::GameOver() {
  if (_gameOver) return;
  if (modoCrownRush) return CrownRushManager::Instance->Perder();
  // Set before the hand-off, so that a second ending finds it and stops at the check above.
  _gameOver = true;
  FinishMatch({.score = score_,
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey,
               .won_by_record = true});
}

void Arkanoid_GameManager::CrearParticulaPowerUp(Vec2 vPos, Color color) const {
  Particles::PlayOnce(field.Effects(), vPos, ParticleStyle::Sparks(color));
}

Wait UntilPlaying() {
  return Until([] { return Game().GameState(); });
}

Routine SecondsOfPlay(float seconds) {
  for (float timer = 0; timer < seconds;) {
    co_await NextFrame();
    // Tested after the frame has passed, so a paused frame adds nothing. A length of zero ends the
    // wait without a frame.
    if (Game().GameState()) timer += Time::Delta();
  }
}

}  // namespace merivalo::brick_breaker
