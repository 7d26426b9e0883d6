#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/calendar.h"
#include "platform/ads/ad_network.h"
#include "services/ads/ads_back_end.h"

namespace merivalo::Orvendel {

// The back-end for app-open advertisements and rewarded interstitials. It shows an app-open
// advertisement when the player returns, unless the app itself had sent them away.
class AdmobAdsSystem : public AdsBackEnd {
 public:
  using PlacementIds = AdmobPlacementIds;

  static inline Event<> OnSDKInitialized;
  static inline LogEvent OnLogSent;
  // With the class name of the adapter that served the advertisement.
  static inline Event<const AdValue&, const std::string&> OnPaidEvent;
  static inline Event<> OnRewardEarned, OnRewardedInterstitialLoaded, OnRewardedInterstitialClicked;
  static inline Event<> OnAppOpenAdLoaded, OnAppOpenAdClosed, OnAppOpenAdClicked;
  static inline Event<AdFormat, bool> OnAdStateChanged;

  AdmobAdsSystem(AdsManager& manager, AdNetwork& sdk) : AdsBackEnd(manager, OnLogSent), sdk_(sdk) {}

  void Initialize() { InitAdsSystem(); }
  void InitAdsSystem();
  void ShutDown();
  AdNetwork::Request RequestBuilder() const;

  // Cancels exactly one show of an app-open advertisement.
  void SetAppPausedInternally() { m_appPausedInternally = true; }
  bool IsAppOpenAdLoaded() const;
  void RequestAppOpenAd();
  void ShowAppOpenAd();

  bool IsRewardedInterstitialAdLoaded() const;
  void RequestRewardedInterstitialAd();
  void ShowRewardedInterstitial();

 private:
  void Update() override;
  void OnAppPause(bool paused) override;

  AdNetwork::Configuration BuildConfiguration() const;
  void ListenToAppOpenAd(Ad& ad);
  void ListenToRewardedInterstitial(Ad& ad);

  AdNetwork& sdk_;
  std::string m_rewardedInterstitialID;
  std::string m_appOpenAdID;
  bool m_appPausedInternally = false;
  bool m_appJustLaunchedPause = true;

  std::unique_ptr<Ad> m_appOpenAd;
  DateTime m_appOpenAdLoadTime;
  // APP_OPEN_AD while such a load is in flight.
  std::optional<AdFormat> m_currentRequest;
  float m_lastTimeAppOpenAdRequested = 0;
  // The first holds from the request to show, the second only once it is on screen.
  bool m_appOpenShowing = false;
  bool m_isShowingAppOpenAd = false;

  std::unique_ptr<Ad> m_rewardedInterstitialAd;
  bool m_rewardedInterstitialRequested = false;
  float m_lastTimeRewardedInterstitialAdRequested = 0;
  bool m_rewardedInterstitialShowing = false;
};

}  // namespace merivalo::Orvendel
