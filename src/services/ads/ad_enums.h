/*
 * Defines the enumerations for the advertising code, and a list of the ad formats to loop over.
 */
#pragma once

namespace merivalo::Orvendel {

enum class AdFormat { BANNER, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, APP_OPEN_AD };
enum class AdPhase { NO_ADS, HIGH_CPM, MEDIUM_CPM, NORMAL_CPM };
enum class BannerType { NONE, NORMAL };
enum class InitMode { NORMAL, REMOVE_ADS };
enum class AdLogContext {
  GENERAL,
  BANNER,
  INTERSTITIAL,
  REWARDED,
  REWARDED_INTERSTITIAL,
  APP_OPEN_AD
};

// A format added to AdFormat must be added here too, or loops such as the state reset in
// AdmobAdsSystem::ShutDown pass it by.
inline constexpr AdFormat kAdFormats[] = {AdFormat::BANNER, AdFormat::INTERSTITIAL,
                                          AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL,
                                          AdFormat::APP_OPEN_AD};

}  // namespace merivalo::Orvendel
