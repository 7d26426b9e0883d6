/*
 * Shows the current challenge on a single card, and swaps it for another once a rewarded
 * advertisement has been watched. LoadReto is the one place that refreshes the face, the pointer
 * that PlayReto uses and the wait for an advertisement, so it runs again after each swap.
 */
#include "shell/challenges/reto_daily.h"

#include "engine/anim/tween.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/kit/game_icon.h"

namespace merivalo {
namespace {

constexpr float kPopSeconds = 0.35f;

}  // namespace

void RetoDaily::OnCreate() {
  face_.emplace(object(), Action{this, &RetoDaily::PlayReto});
  ReloadRetoButton_ = &AddPillButton(object(), "ReplaceChallenge", {"icons/ad", "icons/shuffle"},
                                     {this, &RetoDaily::ReloadRetoByReward})
                           .Inactive();
}

void RetoDaily::Start() { LoadReto(); }

void RetoDaily::LoadReto() {
  const Ref<RetosManager> manager = RetosManager::Instance;
  // GetActualReto draws a challenge if there is none; a blank one, without a game, hides the card.
  if (!manager || !manager->GetActualReto().game) {
    object().SetActive(false);
    return;
  }
  _reto = &manager->GetActualReto();
  face_->Show(*_reto, manager->CompletedToday());
  // Ends the earlier wait, so that no two routines switch the same button.
  offering_.Stop();
  offering_ = StartRoutine(OfferReload());
}

Routine RetoDaily::OfferReload() {
  ReloadRetoButton_->SetActive(false);
  co_await Until(ads::RewardedReady);
  ReloadRetoButton_->SetActive(true);
}

void RetoDaily::ReloadRetoByReward() { ads::ShowRewarded({this, &RetoDaily::ChangeActualReto}); }

void RetoDaily::ChangeActualReto() {
  RetosManager::Instance->ChangeActualRetoToRandom();
  LoadReto();
  tween::PopIn(face_->Icon().object(), kPopSeconds);
}

void RetoDaily::PlayReto() {
  if (_reto) PlayChallenge(*_reto);
}

}  // namespace merivalo
