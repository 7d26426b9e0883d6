#pragma once

#include "engine/core/event.h"

// What a game asks of the advertising services. Without those, a request does nothing and a
// question answers false.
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

// Straight to the manager, for the games that go past the front.
namespace direct {

void ShowBanner();
void ShowRewarded(Action on_reward);

}  // namespace direct

}  // namespace merivalo::ads
