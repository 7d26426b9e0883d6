#pragma once

#include "engine/core/event.h"

// What the games and the shell ask of the advertising services. Without those, a request does
// nothing and a question answers false.
namespace merivalo::ads {

// Through the front, AdsCentral, which holds back banners and interstitials in the ad-free state
// and drops a run's first interstitial.
void ShowBanner();
void RemoveBanner();
void ShowInterstitial();
// `on_reward` runs only when the advertisement has been watched to its end.
void ShowRewarded(Action on_reward);
bool RewardedReady();
bool AdFree();
// The player is about to be sent away, and should not come back to an advertisement.
void SkipOnReturn();

// Straight to the manager, for those who go past the front.
namespace direct {

void ShowBanner();
void RemoveBanner();
// `keep` runs as the reward is earned, which may be before the advertisement closes; `on_reward`
// once it has closed. What the reward pays is stored in `keep`, so that a kill between loses none.
void ShowRewarded(Action on_reward, Action keep = {});

}  // namespace direct

}  // namespace merivalo::ads
