/*
 * Counts down to the reward and passes taps and closing on to the callbacks, telling of the
 * closing only once.
 */
#include "platform/ads/house_ad_screen.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace merivalo {

bool HouseAdScreen::OffersReward() const {
  return kind_ == HouseAdKind::Rewarded || kind_ == HouseAdKind::RewardedInterstitial;
}

void HouseAdScreen::Click() {
  if (closed_) return;
  on_clicked_();
  if (!OffersReward() || RewardEarned()) Close();
}

void HouseAdScreen::Close() {
  if (!std::exchange(closed_, true)) on_closed_();
}

void HouseAdScreen::Update() {
  if (closed_) return;
  const bool earned = RewardEarned();
  // Stops at 0: with 0.01 left and a delta of 0.02, this frame reaches 0 and on_earned_ runs, just
  // this once.
  seconds_to_reward_ = std::max(0.f, seconds_to_reward_ - Time::RealDelta());
  if (!earned && RewardEarned()) on_earned_();
  // Checked last, so a reward earned in this frame is told before the closing.
  if (KeyPressed(Key::Back)) Close();
}

}  // namespace merivalo
