/*
 * Passes the simple calls of the shell and the games on to the advertisement manager, looking it
 * up on each call because it may not exist yet. The first component created claims the shared
 * instance, and only that one subscribes to the manager's events. A reward travels back through
 * SetReward to the action that ShowRewarded stored last.
 */
#include "services/ads/ads_central.h"

#include "engine/core/object.h"
#include "engine/device/device.h"
#include "services/ads/ads_manager.h"

namespace merivalo {

using Orvendel::AdsManager;

void AdsCentral::OnCreate() {
  // A duplicate leaves before it starts a timer or touches the device, and OnEnable then skips its
  // subscriptions.
  if (instance) {
    DestroyComponent();
    return;
  }
  instance = this;
  object().MakePersistent();
  Device::SetKeepAwake(true);
  Invoke(Seconds(settings_._interstitialsTime), [this] { TimeCheck(); });
}

void AdsCentral::OnEnable() {
  if (instance != this) return;
  AdsManager::OnRewardEarned.Add(this, &AdsCentral::SetReward);
  AdsManager::OnRewardedLoaded.Add(this, [] { OnRewardedLoaded(); });
}

void AdsCentral::OnDisable() {
  AdsManager::OnRewardEarned.Remove(this);
  AdsManager::OnRewardedLoaded.Remove(this);
}

void AdsCentral::ShowBanner() {
  if (AdsManager::Instance && !IsAdRemoved()) AdsManager::Instance->ShowBanner();
}

void AdsCentral::DestroyBanner() {
  if (AdsManager::Instance) AdsManager::Instance->DestroyBanner();
}

void AdsCentral::ShowInterstitial(bool /*force*/) {
  // The exchange comes first, so the opening call is used up even when there is no manager or
  // interstitials are off.
  if (std::exchange(_firstInterstitial, false)) return;
  if (AdsManager::Instance && settings_._showInterstitials && !IsAdRemoved()) {
    AdsManager::Instance->ShowInterstitialAd();
  }
}

bool AdsCentral::WillInsterstitialBeShown() const {
  return settings_._consecutiveIntersticialLimit == settings_._consecutiveIntersticial + 1;
}

void AdsCentral::TimeCheck() {
  _timeCheck = true;
  if (_gameCheck) AllowInterstitials();
}

void AdsCentral::GameCheck() {
  _gameCheck = true;
  if (_timeCheck) AllowInterstitials();
}

bool AdsCentral::IsRewardedReady() const {
  return AdsManager::Instance && AdsManager::Instance->IsRewardedAdLoaded();
}

void AdsCentral::ShowRewarded(Action callback) {
  _rewardAction = std::move(callback);
  if (AdsManager::Instance) AdsManager::Instance->ShowRewarded();
}

bool AdsCentral::IsAdRemoved() const {
  return AdsManager::Instance && AdsManager::Instance->IsAdRemoved();
}

void AdsCentral::PauseInternally() {
  if (AdsManager::Instance) AdsManager::Instance->SetAppPausedInternally();
}

}  // namespace merivalo
