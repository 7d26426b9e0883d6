/*
 * Slides a result panel in and fills it with the outcome and the score, using the scene objects
 * handed over in Parts.
 */
#include "shell/frame/end_game_panel.h"

#include "engine/anim/tween.h"
#include "engine/core/scenes.h"
#include "engine/render/label.h"
#include "shell/audio/audio_manager.h"
#include "shell/frame/record.h"

namespace merivalo {

void EndGamePanel::Start() {
  // Puts the panel at `_fadeInY` and keeps the place it was laid out at: one laid out at 0 jumps
  // to -800 and rises back to 0 in half a second.
  const float rest = std::exchange(object().position.y, parts_._fadeInY);
  tween::MoveY(object(), rest, parts_._time).Eased(Ease::OutBack);
}

void EndGamePanel::Win() {
  if (parts_._winParticles) parts_._winParticles->SetActive(true);
  if (parts_._winText) parts_._winText->SetActive(true);
  parts_._loseText.SetActive(false);
  PlaySound(parts_._winAudio);
}

void EndGamePanel::Lose() {
  if (parts_._winText) parts_._winText->SetActive(false);
  parts_._loseText.SetActive(true);
  parts_._backgroundImage.color = parts_._loseColor;
  PlaySound(parts_._loseAudio);
}

void EndGamePanel::SetScore(int score) {
  if (SubmitRecord(Scenes::ActiveName(), score).is_new) parts_._newScore.SetActive(true);
  parts_._scoreText.SetNumber(score);
}

}  // namespace merivalo
