#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/engine.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/house_ad_screen.h"

namespace merivalo {

// The advertising of an app that talks to no network: both layers below serve advertisements for
// its own games, which earn nothing. This is what they share.
class HouseAds : public Subsystem {
 public:
  // Loads and shows of these kinds fail, as they may with a real network.
  std::set<HouseAdKind> failing_loads;
  std::set<HouseAdKind> failing_shows;
  // How many loads of each kind were asked for, failing ones included.
  std::map<HouseAdKind, int> requests;

  // Runs `notification` after the next late update. Unlike the engine's mailbox, this also works
  // under a modal screen.
  void Deliver(Action notification) { queue_.push_back(std::move(notification)); }

 private:
  void AfterLateUpdate() override;

  std::vector<Action> queue_;
};

// House advertisements in place of a mediation layer.
class LocalAdMediation : public AdMediation {
 public:
  void Start(const StartSettings& settings, Action on_started) override;
  void SetUserProperties(const UserProperties& properties) override;
  std::unique_ptr<Ad> CreateBanner(const Placement& placement, BannerPosition position,
                                   BannerSize size) override;
  std::unique_ptr<Ad> CreateInterstitial(const Placement& placement) override;
  std::unique_ptr<Ad> CreateRewarded(const Placement& placement) override;
};

// House advertisements in place of an advertising network.
class LocalAdNetwork : public AdNetwork {
 public:
  void Start(const Configuration& configuration, Action on_started) override;
  std::string Version() const override { return "house"; }
  std::unique_ptr<Ad> CreateAppOpen(const std::string& unit_id, const Request& request) override;
  std::unique_ptr<Ad> CreateRewardedInterstitial(const std::string& unit_id,
                                                 const Request& request) override;
};

}  // namespace merivalo
