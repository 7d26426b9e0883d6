/*
 * Opens and closes windows by triggering clips named after them, and lets them take touches only
 * while open. Hiding merely starts a clip, and a separate Deactivate call switches the object off.
 * EndWindow works differently: being enabled resets its layout, fills in the result and starts its
 * entrance, whose clip later calls PlayStarsAnimation.
 */
#include "games/block_puzzle/standalone/windows.h"

#include "engine/anim/animator.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/look.h"

namespace merivalo::block_puzzle {
namespace {

// Off the screen, from where its clip brings it in.
constexpr Vec2 kEndWindowStart{1853, 0};
constexpr Vec2 kScoreUnderCrown{30, 56};
constexpr Vec2 kScoreOverRecord{0, 101};

}  // namespace

void AnimatedWindow::SetOpen(bool open) {
  frame_.CG.SetTouchable(open);
  frame_.animation_.Trigger(name_ + (open ? "Show" : "Hide"));
}

void SoundWindow::Open() {
  parts_.buttonsRT.SetLocalPosition({});
  ShowSound();
  SetOpen(true);
}

void SoundWindow::ClickToggle() { SetAudio(!SoundIsOn()); }

void SoundWindow::SetAudio(bool enable) {
  // Asking for the state that already holds does nothing, so neither the volume nor the preference
  // is written. Without an AudioManager the choice isn't saved either.
  if (!AudioManager::Instance || enable == SoundIsOn()) return;
  AudioManager::Instance->SetVolume(enable);
  ShowSound();
  Prefs().SaveInt(GameManager::PP_audioOnOff__________, enable);
}

void SoundWindow::ShowSound() { parts_.audioRT.scale.x = SoundIsOn() ? 1 : -1; }

void Pause::DeactivatePauseWindow() {
  if (Game::Instance) Game::Instance->SetInteractable(true);
  object().SetActive(false);
}

void Settings::Initialize() {
  buildText.SetText(Device::AppVersion());
  Open();
}

void EndWindow::OnCreate() {
  // Records where the stars were placed, so that each later opening can put them back. It must run
  // before the first OnEnable.
  std::ranges::transform(parts_.stars, star_origins_.begin(), &Object::LocalPosition);
}

void EndWindow::OnEnable() {
  // The stars' animator stays off until the card's clip calls PlayStarsAnimation, or they would
  // pop while the card is still off the screen.
  parts_.starsAnim_.SetEnabled(false);
  for (size_t i = 0; i < star_origins_.size(); ++i) {
    parts_.stars[i]->SetLocalPosition(star_origins_[i]);
  }
  parts_.window_RT.SetLocalPosition(kEndWindowStart);
  parts_.curtainCG_.alpha = 0;
  if (Game::Instance) ShowResult();
  parts_.animation_.Trigger("EndWindowShow");
}

void EndWindow::ShowResult() {
  const Game& game = *Game::Instance;
  // The answer is kept because PlayStarsAnimation needs it later to decide on the record sound.
  isNewRecord_ = game.NewRecordAchieved();
  if (isNewRecord_) GameManager::Instance->NewRecord(game.Score());
  parts_.newRecordHeaderObjects_.SetActive(isNewRecord_);
  parts_.newrecordCrown_.SetActive(isNewRecord_);
  parts_.recordGO_.SetActive(!isNewRecord_);

  // In a rush the score is followed by a slash and the target; otherwise it stands alone.
  const std::string target = game.InRush() ? "/" + std::to_string(Game::iPuntosCrownRush) : "";
  parts_.currentScoreText_.object().At(isNewRecord_ ? kScoreUnderCrown : kScoreOverRecord);
  parts_.currentScoreText_.SetText(std::to_string(game.Score()) + target);
  parts_.recordText_.SetNumber(GameManager::Instance->record);
}

void EndWindow::PlayStarsAnimation() {
  parts_.starsAnim_.SetEnabled(true);
  if (isNewRecord_) PlaySound(recordClip_);
}

}  // namespace merivalo::block_puzzle
