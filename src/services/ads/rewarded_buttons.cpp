/*
 * Ties two kinds of rewarded button to the readiness of an advertisement. Both listen to the same
 * AdsCentral event while enabled and also ask for the present state, so that an advertisement
 * loaded before they subscribed is not missed.
 */
#include "services/ads/rewarded_buttons.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "services/ads/ads_central.h"

namespace merivalo {
namespace {

constexpr float kDimmedAlpha = 0.4f;
constexpr std::string_view kChallengesDoneKey = "RetosSuperados";
constexpr int kMostChallengesDone = 2;

bool RewardedReady() { return AdsCentral::instance && AdsCentral::instance->IsRewardedReady(); }

}  // namespace

void Ctrl_VisibleSiRewarded::OnEnable() {
  // Either pointer may have been given to the constructor. A CanvasGroup is added when missing,
  // whereas the Button may stay null, which SetAvailable allows for.
  if (!cv) cv = &object().GetOrAdd<CanvasGroup>();
  if (!button) button = object().Get<Button>();
  AdsCentral::OnRewardedLoaded.Add(this, [this] {
    Log("[EMAdsCentral] Ctrl_VisibleSiRewarded: Rewarded Loaded event received");
    SetAvailable(true);
  });
  SetAvailable(RewardedReady());
}

void Ctrl_VisibleSiRewarded::OnDisable() { AdsCentral::OnRewardedLoaded.Remove(this); }

void Ctrl_VisibleSiRewarded::SetAvailable(bool available) {
  cv->alpha = available ? 1 : kDimmedAlpha;
  if (button) button->interactable = available;
}

void RewardedButtonConditional::Start() {
  if (RewardedReady()) Reveal();
}

void RewardedButtonConditional::OnEnable() {
  AdsCentral::OnRewardedLoaded.Add(this, &RewardedButtonConditional::Reveal);
}

void RewardedButtonConditional::OnDisable() { AdsCentral::OnRewardedLoaded.Remove(this); }

void RewardedButtonConditional::Reveal() {
  // Counts of 0, 1 and 2 let the button appear; from 3 on it stays as it is.
  if (Prefs().GetInt(kChallengesDoneKey) > kMostChallengesDone) return;
  tween::Sequence(*this).AppendCallback({this, [this] { _buttonObject.SetShown(true); }});
}

}  // namespace merivalo
