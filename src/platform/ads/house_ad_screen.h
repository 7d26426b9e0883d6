#pragma once

#include "engine/core/object.h"
#include "platform/ads/ad_types.h"

namespace merivalo {

enum class HouseAdKind { Banner, Interstitial, AppOpen, Rewarded, RewardedInterstitial };

// How a full-screen house advertisement behaves: it counts down to its reward, if it has one, tells
// the reward as its count ends, and can be closed at any time, also with the back key.
class HouseAdScreen : public Component {
 public:
  static constexpr float kRewardSeconds = 5;

  HouseAdScreen(HouseAdKind kind, Action on_clicked, Action on_earned, Action on_closed)
      : kind_(kind),
        on_clicked_(std::move(on_clicked)),
        on_earned_(std::move(on_earned)),
        on_closed_(std::move(on_closed)) {}

  bool OffersReward() const;
  float SecondsToReward() const { return seconds_to_reward_; }
  bool RewardEarned() const { return OffersReward() && seconds_to_reward_ <= 0; }

  // A tap on what is advertised. With no page to open, it closes, unless that forfeits the reward.
  void Click();
  void Close();

 private:
  void Update() override;

  HouseAdKind kind_;
  Action on_clicked_;
  Action on_earned_;
  Action on_closed_;
  float seconds_to_reward_ = kRewardSeconds;
  bool closed_ = false;
};

// Gives house advertisements their look and their content. The app provides it.
class HouseAdViews {
 public:
  virtual ~HouseAdViews() = default;

  virtual void BuildBanner(Object& root, BannerPosition position, Action on_clicked) = 0;
  // On the screen's own object, which covers the canvas.
  virtual void BuildScreen(HouseAdScreen& screen) = 0;
};

}  // namespace merivalo
