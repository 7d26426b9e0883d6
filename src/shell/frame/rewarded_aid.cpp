#include "shell/frame/rewarded_aid.h"

#include "engine/prefs/prefs.h"
#include "services/ads/ads_manager.h"

namespace merivalo {

using Orvendel::AdsManager;

bool RewardedAid::Free() const { return Prefs().GetInt(key_) == 0; }

void RewardedAid::Use(Action grant) const {
  if (!Free()) return ShowRewardedAd(std::move(grant));
  grant();
  Prefs().SaveInt(key_, 1);
}

bool RewardedAdLoaded() {
  return AdsManager::Instance && AdsManager::Instance->IsRewardedAdLoaded();
}

void ShowRewardedAd(Action on_reward) {
  if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(std::move(on_reward));
}

void ShowBanner() {
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

}  // namespace merivalo
