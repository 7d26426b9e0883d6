/*
 * Shows a score on a panel and marks a new record with a crown. OnCreate builds the parts with the
 * crown hidden, Start slides the panel up, and SetScore fills in the result, so SetScore needs
 * OnCreate to have run.
 */
#include "games/knucklebones/end_game_up.h"

#include <string>

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/core/scenes.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "shell/frame/record.h"
#include "shell/kit/slab.h"
#include "shell/kit/theme.h"

namespace merivalo::knucklebones {

void EndGameUp::OnCreate() {
  object().Add<Slab>(theme::kPanel, theme::kCardRadius, 5.f);
  score_ = &object().Child("Score").Stretch().Add<Label>("", theme::Bold(40, theme::kCream));
  new_score_ = &object().Child("NewScore").Anchor(anchor::kTopRight).At(-10, -10).Sized(34, 34);
  new_score_->Add<Image>("kit/crown");
  new_score_->SetActive(false);
  object()
      .Child("Confetti")
      .Stretch()
      .Add<Particles>(
          ParticleStyle::Confetti({theme::kGold, theme::kGreen, theme::kCoral, theme::kSky}));
}

// The scene holds it hidden: it rises the first time that it is shown.
void EndGameUp::Start() { tween::MoveY(object(), target_y_, kSlideSeconds).Eased(Ease::OutBack); }

void EndGameUp::SetScore(int score) {
  score_->SetText(std::to_string(score));
  // The active scene's name is the key, so scenes with different names keep separate bests. The
  // crown goes away again if a later score does not beat the record.
  const bool beaten = SubmitRecord(Scenes::ActiveName(), score).is_new;
  new_score_->SetActive(beaten);
  if (beaten) tween::PopIn(*new_score_, 0.3f);
}

bool EndGameUp::NewScoreShown() const { return new_score_->Active(); }

}  // namespace merivalo::knucklebones
