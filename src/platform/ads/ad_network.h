#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad.h"

namespace merivalo {

// The single network that serves app-open advertisements and rewarded interstitials.
class AdNetwork {
 public:
  // Holds for every request.
  struct Configuration {
    bool child_directed = false;
    std::optional<bool> under_age_of_consent;
    // Such as "G"; empty sets no limit.
    std::string max_content_rating;
    bool pause_app_in_background = false;
  };
  struct Request {
    std::map<std::string, std::string> extras;
  };

  virtual ~AdNetwork() = default;

  // `on_started` runs later, on the main thread.
  virtual void Start(const Configuration& configuration, Action on_started) = 0;
  virtual std::string Version() const = 0;

  virtual std::unique_ptr<Ad> CreateAppOpen(const std::string& unit_id, const Request& request) = 0;
  virtual std::unique_ptr<Ad> CreateRewardedInterstitial(const std::string& unit_id,
                                                         const Request& request) = 0;
};

}  // namespace merivalo
