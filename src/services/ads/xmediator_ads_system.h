/*
 * Declares a mediated ads back-end that owns at most one banner, one interstitial and one rewarded
 * ad, each behind its own pointer and state flags. Callers request, query and show ads through the
 * methods, and learn of results through the events. Those are static, so subscribing needs no
 * instance, and a handler stays registered after an instance is gone.
 */
#pragma once

#include <memory>

#include "platform/ads/ad_mediation.h"
#include "services/ads/ads_back_end.h"

namespace merivalo::Orvendel {

// The back-end for banners, interstitials and rewarded advertisements. It keeps one of each
// full-screen format loaded, and logs whatever it does or refuses.
class XMediatorAdsSystem : public AdsBackEnd {
 public:
  using PlacementIds = XMediatorPlacementIds;

  static inline Event<> OnSDKInitialized;
  static inline LogEvent OnLogSent;
  static inline Event<const ImpressionData&> OnImpressionDataReady;
  static inline Event<> OnBannerLoaded, OnBannerFailedToLoad, OnBannerShown, OnBannerClicked;
  static inline Event<> OnInterstitialLoaded, OnInterstitialClosed, OnInterstitialClicked;
  static inline Event<> OnRewardEarned, OnRewardedLoaded, OnRewardedClicked;
  static inline Event<AdFormat, bool> OnAdStateChanged;

  XMediatorAdsSystem(AdsManager& manager, AdMediation& sdk)
      : AdsBackEnd(manager, OnLogSent), sdk_(sdk) {}

  void Initialize();
  // Builds the properties anew at each call, so a later change in what they are made from needs
  // another call.
  void SetPhaseProperties() { sdk_.SetUserProperties(GetUserProperties()); }
  AdMediation::UserProperties GetUserProperties() const;

  void ShowBanner();
  void RequestBanner();
  void DestroyBanner();
  // Hiding gives the banner up instead of keeping it for the next show.
  void HideBanner() { DestroyBanner(); }
  // Separate from IsBannerShowing: a banner can be wanted while none is on screen.
  bool ShouldShowBanner() const { return m_showBanner; }
  bool IsBannerShowing() const { return m_isBannerShowing; }
  float GetBannerHeight() const;
  int GetDP() const;

  void RequestInterstitial();
  // False both when there is no ad object and when there is one that is not ready.
  bool IsInterstitialAdLoaded() const { return m_interstitialAd && m_interstitialAd->IsReady(); }
  bool WillInterstitialBeShown() const;
  void ShowInterstitialAd();

  void RequestRewardedAd();
  bool IsRewardedAdLoaded() const { return m_rewardedAd && m_rewardedAd->IsReady(); }
  void ShowRewarded();

 private:
  void Update() override;

  void InitXMediatorSDK();
  void ListenToBanner(Ad& ad);
  void ListenToInterstitial(Ad& ad);
  void ListenToRewarded(Ad& ad);
  AdMediation::Placement PlacementOf(const std::string& id) const;
  std::string_view PhaseLine() const;

  // Held by reference, so the mediation object must outlive this one.
  AdMediation& sdk_;
  PlacementIds m_placementIds;

  BannerSize m_bannerSize = BannerSize::Phone;
  bool m_showBanner = false;
  bool m_isBannerShowing = false;
  // It stays after a failed load, and holds off further requests until it is destroyed.
  std::unique_ptr<Ad> m_bannerAd;

  bool m_interstitialRequested = false;
  float m_lastTimeInterAdRequested = 0;
  bool m_interstitialShowing = false;
  std::unique_ptr<Ad> m_interstitialAd;

  bool m_rewardedRequested = false;
  float m_lastTimeRewardedAdRequested = 0;
  bool m_rewardedShowing = false;
  std::unique_ptr<Ad> m_rewardedAd;
};

}  // namespace merivalo::Orvendel
