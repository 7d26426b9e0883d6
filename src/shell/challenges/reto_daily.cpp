#include "shell/challenges/reto_daily.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "services/ads/ads_central.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/slab.h"

namespace merivalo {
namespace {

constexpr float kPopSeconds = 0.35f;

}  // namespace

void RetoDaily::OnCreate() {
  face_.emplace(object(), Action{this, &RetoDaily::PlayReto});
  BuildReloadButton();
}

// It is small to look at, but takes taps over the full size of a button.
void RetoDaily::BuildReloadButton() {
  _ReloadRetoButton = &object()
                           .Child("ReplaceChallenge")
                           .Anchor(anchor::kBottomRight)
                           .At(-ChallengeFace::kPlayRoom, 0)
                           .Sized(62, theme::kSmallButton)
                           .Inactive();
  _ReloadRetoButton->Add<Button>(&PlayClick).OnClick.Add(this, &RetoDaily::ReloadRetoByReward);
  Object& pill = _ReloadRetoButton->Child("Pill").Sized(56, 25);
  pill.Add<Slab>(theme::kLilac, 10.f, 2.f);
  pill.Child("Ad").At(-11, 1).Sized(17, 17).Add<Image>("icons/ad", theme::kInk);
  pill.Child("Swap").At(11, 1).Sized(17, 17).Add<Image>("icons/shuffle", theme::kInk);
}

void RetoDaily::Start() { LoadReto(); }

void RetoDaily::LoadReto() {
  const Ref<RetosManager> manager = RetosManager::Instance;
  if (!manager || !manager->GetActualReto().game) {
    object().SetActive(false);
    return;
  }
  _reto = &manager->GetActualReto();
  face_->Show(*_reto, manager->CompletedToday());
  offering_.Stop();
  offering_ = StartRoutine(OfferReload());
}

Routine RetoDaily::OfferReload() {
  _ReloadRetoButton->SetActive(false);
  co_await Until([] { return AdsCentral::instance && AdsCentral::instance->IsRewardedReady(); });
  _ReloadRetoButton->SetActive(true);
}

void RetoDaily::ReloadRetoByReward() {
  if (!AdsCentral::instance) return;
  AdsCentral::instance->ShowRewarded({this, &RetoDaily::ChangeActualReto});
}

void RetoDaily::ChangeActualReto() {
  RetosManager::Instance->ChangeActualRetoToRandom();
  LoadReto();
  tween::Scale(face_->Icon().object().Scaled(0), 1, kPopSeconds).Eased(Ease::OutBack);
}

void RetoDaily::PlayReto() {
  if (_reto) PlayChallenge(*_reto);
}

}  // namespace merivalo
