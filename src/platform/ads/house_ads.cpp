/*
 * Runs the queued notifications of house advertisements after each late update, and creates the
 * advertisements for both the mediation layer and the network. Both Start methods accept whatever
 * they are given and answer through the queue that HouseAd also uses for its steps, so answers
 * come in the order in which they were queued.
 */
#include "platform/ads/house_ads.h"

#include "engine/core/log.h"
#include "platform/ads/house_ad.h"

namespace merivalo {

void HouseAds::AfterLateUpdate() {
  // The queue is emptied before the loop, so a notification may call Deliver without disturbing
  // it. What it adds waits for the next late update: a Load called from OnLoaded answers one round
  // later.
  for (const Action& notification : std::exchange(queue_, {})) notification();
}

void LocalAdMediation::Start(const StartSettings& settings, Action on_started) {
  SetUserProperties(settings.user_properties);
  Engine::Get<HouseAds>().Deliver(std::move(on_started));
}

void LocalAdMediation::SetUserProperties(const UserProperties& properties) {
  for (const auto& [name, value] : properties) Log("[House ads] user property {}={}", name, value);
}

// The banner fills the strip that the app keeps for it, whatever size is asked for.
std::unique_ptr<Ad> LocalAdMediation::CreateBanner(const Placement& placement,
                                                   BannerPosition position, BannerSize) {
  return std::make_unique<HouseAd>(HouseAdKind::Banner, placement.id, position);
}

// Only a banner reads its position, so the other kinds leave it at the default.
std::unique_ptr<Ad> LocalAdMediation::CreateInterstitial(const Placement& placement) {
  return std::make_unique<HouseAd>(HouseAdKind::Interstitial, placement.id);
}

std::unique_ptr<Ad> LocalAdMediation::CreateRewarded(const Placement& placement) {
  return std::make_unique<HouseAd>(HouseAdKind::Rewarded, placement.id);
}

// The app's own games suit all ages and are never personalised, so any configuration is met.
void LocalAdNetwork::Start(const Configuration&, Action on_started) {
  Engine::Get<HouseAds>().Deliver(std::move(on_started));
}

// The unit identifier takes the place of a placement's and is what the impression reports as
// placement_id.
std::unique_ptr<Ad> LocalAdNetwork::CreateAppOpen(const std::string& unit_id, const Request&) {
  return std::make_unique<HouseAd>(HouseAdKind::AppOpen, unit_id);
}

std::unique_ptr<Ad> LocalAdNetwork::CreateRewardedInterstitial(const std::string& unit_id,
                                                               const Request&) {
  return std::make_unique<HouseAd>(HouseAdKind::RewardedInterstitial, unit_id);
}

}  // namespace merivalo
