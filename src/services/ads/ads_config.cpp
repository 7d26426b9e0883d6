/*
 * Builds the manager's configuration from deployment settings, with two sets of identifiers that
 * differ only in their key prefix.
 */
#include "services/ads/ads_config.h"

#include "engine/resources/deployment.h"

namespace merivalo::Orvendel {
namespace {

// The prefix "ads" reads "adsBannerId", and "adsTest" reads "adsTestBannerId". The values fill the
// struct by position, and all are strings, so a swapped order would still compile.
XMediatorPlacementIds ReadXMediatorIds(const std::string& prefix) {
  return {Deployment::Text(prefix + "BannerId"), Deployment::Text(prefix + "InterstitialId"),
          Deployment::Text(prefix + "RewardedId")};
}

AdmobPlacementIds ReadAdmobIds(const std::string& prefix) {
  return {Deployment::Text(prefix + "RewardedInterstitialId"),
          Deployment::Text(prefix + "AppOpenId")};
}

}  // namespace

// Fields not named here keep their defaults from AdsConfig, such as 5 seconds between requests.
// Designated initializers must follow the order in which the struct declares its fields.
AdsConfig DeployedAdsConfig() {
  return {
      .m_enableDebugger = Deployment::Flag("adsDebugger"),
      .m_testAds = Deployment::Flag("adsTestMode"),
      .m_avoidNoAdsPhaseForTest = Deployment::Flag("adsSkipPhases"),
      .m_tagForChildDirectedTreatment = Deployment::Flag("adsChildDirected"),
      .m_useBanner = true,
      .m_useInterstitial = true,
      .m_useRewarded = true,
      .m_useRewardedInterstitial = true,
      .m_useAppOpenAd = true,
      .m_admobIdsAndroid = ReadAdmobIds("ads"),
      .m_XMediatorAppKey = Deployment::Text("adsAppKey"),
      .m_XMediatorIds = ReadXMediatorIds("ads"),
      .m_testAdmobIds = ReadAdmobIds("adsTest"),
      .m_testAppKey = Deployment::Text("adsTestAppKey"),
      .m_testXMediatorIds = ReadXMediatorIds("adsTest"),
  };
}

}  // namespace merivalo::Orvendel
