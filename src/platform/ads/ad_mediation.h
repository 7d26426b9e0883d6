#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad.h"

namespace merivalo {

// The layer that serves banners, interstitials and rewarded advertisements from many networks.
class AdMediation {
 public:
  using UserProperties = std::map<std::string, std::string>;

  // An answer may be left open.
  struct Consent {
    std::optional<bool> has_user_consent;
    std::optional<bool> do_not_sell;
    std::optional<bool> child_directed;
  };
  struct StartSettings {
    std::string app_key;
    bool test = false;
    UserProperties user_properties;
    Consent consent;
  };
  struct Placement {
    std::string id;
    bool test = false;
  };

  virtual ~AdMediation() = default;

  // `on_started` runs later, on the main thread.
  virtual void Start(const StartSettings& settings, Action on_started) = 0;
  virtual void SetUserProperties(const UserProperties& properties) = 0;

  virtual std::unique_ptr<Ad> CreateBanner(const Placement& placement, BannerPosition position,
                                           BannerSize size) = 0;
  virtual std::unique_ptr<Ad> CreateInterstitial(const Placement& placement) = 0;
  virtual std::unique_ptr<Ad> CreateRewarded(const Placement& placement) = 0;
};

}  // namespace merivalo
