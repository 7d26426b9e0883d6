#pragma once

#include <string>

#include "engine/core/event.h"

namespace merivalo {

// An aid whose first use is free, once per installation, and whose later uses each cost a rewarded
// advertisement.
class RewardedAid {
 public:
  // What a 1 under the aid's key says of the free use. Without the key, that use is left.
  enum class Flag { Spent, Left };

  explicit RewardedAid(std::string key, Flag flag = Flag::Spent)
      : key_(std::move(key)), flag_(flag) {}

  bool Free() const;
  // Runs `grant` now if that is free; otherwise when an advertisement has been watched to its end.
  void Use(Action grant) const;

 private:
  std::string key_;
  Flag flag_;
};

}  // namespace merivalo
