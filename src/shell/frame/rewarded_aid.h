#pragma once

#include <string>

#include "engine/core/event.h"

namespace merivalo {

// An aid whose first use is free, once per installation, and whose later uses each cost a rewarded
// advertisement. `key` is the stored flag that says that the free use is spent.
class RewardedAid {
 public:
  explicit RewardedAid(std::string key) : key_(std::move(key)) {}

  bool Free() const;
  // Runs `grant` now if that is free; otherwise when an advertisement has been watched to its end.
  void Use(Action grant) const;

 private:
  std::string key_;
};

// The advertisement manager's own calls. Without a manager they do nothing, or answer false.
bool RewardedAdLoaded();
void ShowRewardedAd(Action on_reward);
void ShowBanner();

}  // namespace merivalo
