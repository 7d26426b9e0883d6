/*
 * Forwards requests to one of two singletons: the plain functions go to AdsCentral, those in
 * `direct` to AdsManager. The pointer is tested afresh in each call, so a service may appear later
 * and nothing here keeps state.
 */
#include "shell/frame/ads.h"

#include "services/ads/ads_central.h"
#include "services/ads/ads_manager.h"

namespace merivalo::ads {

using Orvendel::AdsManager;

void ShowBanner() {
  if (AdsCentral::instance) AdsCentral::instance->ShowBanner();
}

void RemoveBanner() {
  if (AdsCentral::instance) AdsCentral::instance->DestroyBanner();
}

void ShowInterstitial() {
  if (AdsCentral::instance) AdsCentral::instance->ShowInterstitial();
}

void ShowRewarded(Action on_reward) {
  if (AdsCentral::instance) AdsCentral::instance->ShowRewarded(std::move(on_reward));
}

bool RewardedReady() { return AdsCentral::instance && AdsCentral::instance->IsRewardedReady(); }

bool AdFree() { return AdsCentral::instance && AdsCentral::instance->IsAdRemoved(); }

void SkipOnReturn() {
  if (AdsCentral::instance) AdsCentral::instance->PauseInternally();
}

void direct::ShowBanner() {
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void direct::RemoveBanner() {
  if (AdsManager::Instance) AdsManager::Instance->DestroyBanner();
}

// With no manager both actions are destroyed without running, so a caller must not let its own
// progress depend on one of them being called.
void direct::ShowRewarded(Action on_reward, Action keep) {
  if (AdsManager::Instance)
    AdsManager::Instance->ShowRewarded(std::move(on_reward), std::move(keep));
}

}  // namespace merivalo::ads
