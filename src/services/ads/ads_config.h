#pragma once

#include <string>

#include "platform/ads/ad_types.h"

namespace merivalo::Orvendel {

struct XMediatorPlacementIds {
  std::string m_bannerId;
  std::string m_interstitialId;
  std::string m_rewardedId;
};

struct AdmobPlacementIds {
  std::string m_rewardedInterstitial;
  std::string m_appOpenAd;
};

// The designer values of the advertisement manager.
struct AdsConfig {
  bool m_enableDebugger = false;
  bool m_testAds = false;
  bool m_avoidNoAdsPhaseForTest = false;
  bool m_autoInit = true;
  bool m_tagForChildDirectedTreatment = false;

  bool m_useBanner = false;
  bool m_useInterstitial = false;
  bool m_useRewarded = false;
  bool m_useRewardedInterstitial = false;
  bool m_useAppOpenAd = false;

  float m_timeBetweenAdRequests = 5;
  // Every how many launches an app-open advertisement is due: -1 always, 0 never.
  int m_appOpenAdFrequency = 2;
  bool m_checkForAppOpenAdAtStartup = true;

  AdmobPlacementIds m_admobIdsAndroid;
  BannerPosition m_XMediatorBannerPosition = BannerPosition::Bottom;
  std::string m_XMediatorAppKey;
  XMediatorPlacementIds m_XMediatorIds;

  // These stand in for the three above while m_testAds is set.
  AdmobPlacementIds m_testAdmobIds;
  std::string m_testAppKey;
  XMediatorPlacementIds m_testXMediatorIds;
};

// The values that the app ships with: all five formats, the rest from the deployment settings.
AdsConfig DeployedAdsConfig();

}  // namespace merivalo::Orvendel
