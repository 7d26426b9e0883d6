#pragma once

#include "engine/core/component.h"

namespace merivalo {

// The simple advertisement front that the shell and the games call. It lives for the whole run and
// forwards to Orvendel::AdsManager; without that, requests do nothing and tests answer false.
class AdsCentral : public Component {
 public:
  struct Settings {
    int _consecutiveIntersticialLimit = 0;
    int _consecutiveIntersticial = 0;
    float _interstitialsTime = 60;
    bool _showInterstitials = true;
  };

  static inline Ref<AdsCentral> instance;
  // IsRewardedReady() is already true when this is raised.
  static inline Event<> OnRewardedLoaded;

  explicit AdsCentral(Settings settings) : settings_(settings) {}

  void ShowBanner();
  void DestroyBanner();

  // The first request of a run is dropped, and the manager's pacing may decline later ones.
  // `force` has no effect.
  void ShowInterstitial(bool force = false);
  bool WillInsterstitialBeShown() const;
  // Interstitials that were switched off come back after both checks, or at once when allowed.
  void TimeCheck();
  void GameCheck();
  void AllowInterstitials() { settings_._showInterstitials = true; }

  bool IsRewardedReady() const;
  // `callback` runs once the reward is earned, never when the advertisement is closed early.
  void ShowRewarded(Action callback);
  void SetReward() { _rewardAction(); }

  bool IsAdRemoved() const;
  // Call before a link or a store page opens, so that the return shows no app-open advertisement.
  void PauseInternally();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Settings settings_;
  Action _rewardAction;
  bool _timeCheck = false;
  bool _gameCheck = false;
  bool _firstInterstitial = true;
};

}  // namespace merivalo
