// What the rest of the app asks of the manager. Its start-up, its consent step and its phases are
// in the files beside this one.
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "services/ads/admob_ads_system.h"
#include "services/ads/xmediator_ads_system.h"

namespace merivalo::Orvendel {

AdsManager::AdsManager(AdsConfig config, Action create_debugger)
    : config_(std::move(config)), create_debugger_(std::move(create_debugger)) {}

// Both back-ends must exist and be ready; one alone is not enough.
bool AdsManager::IsSDKInitialized() const {
  return m_XMediator && m_AdMob && m_XMediator->IsSDKInitialized() && m_AdMob->IsSDKInitialized();
}

bool AdsManager::IsUsingAdFormat(AdFormat format) const {
  switch (format) {
    case AdFormat::INTERSTITIAL:
      return UseInterstitial();
    case AdFormat::REWARDED:
      return UseRewarded();
    case AdFormat::REWARDED_INTERSTITIAL:
      return UseRewardedInterstitial();
    case AdFormat::APP_OPEN_AD:
      return UseAppOpenAd();
    // Covers the banner and any format without a case above.
    default:
      return UseBanner();
  }
}

// Switches the formats off in the configuration that IsUsingAdFormat reads. DestroyBanner also
// drops the wish for a banner, so a later phase change does not bring it back.
void AdsManager::EmergencyStopShowingAds() {
  config_.m_useBanner = config_.m_useInterstitial = config_.m_useAppOpenAd = false;
  config_.m_useRewarded = config_.m_useRewardedInterstitial = false;
  if (m_currentBanner == BannerType::NORMAL) DestroyBanner();
}

void AdsManager::ShowBanner() {
  // The wish is recorded before the checks, because EnterPhase and ResetBanner look at it later
  // and call this method again. Setting it only on success would lose a banner asked for during
  // the no-ads phase.
  m_currentBanner = BannerType::NORMAL;
  if (m_XMediator && !InNoAdsPhase() && !m_isBannerResetRunning) m_XMediator->ShowBanner();
}

void AdsManager::DestroyBanner() {
  m_currentBanner = BannerType::NONE;
  // ShowBanner asks the back-end for nothing during the no-ads phase, so clearing the wish is
  // enough there.
  if (m_XMediator && !InNoAdsPhase()) m_XMediator->DestroyBanner();
}

bool AdsManager::IsBannerShowing() const { return m_XMediator && m_XMediator->IsBannerShowing(); }

bool AdsManager::ShouldShowBanner() const { return m_XMediator && m_XMediator->ShouldShowBanner(); }

float AdsManager::GetBannerHeight() const {
  return m_XMediator ? m_XMediator->GetBannerHeight() : 0;
}

void AdsManager::ShowInterstitialAd() {
  if (m_XMediator && !InNoAdsPhase()) m_XMediator->ShowInterstitialAd();
}

bool AdsManager::IsInterstitialAdLoaded() const {
  return m_XMediator && !InNoAdsPhase() && m_XMediator->IsInterstitialAdLoaded();
}

bool AdsManager::WillInterstitialBeShown() const {
  return m_XMediator && !InNoAdsPhase() && m_XMediator->WillInterstitialBeShown();
}

void AdsManager::NoteFullScreenAdClosed() { m_lastTimeFullScreenAdShown = Time::Now(); }

// Until a first close is noted the stored time is 0, so the spacing counts from there. After a
// close at 100 with a spacing of 30, the answer turns true only past 130.
bool AdsManager::HasFullScreenSpacingPassed() const {
  // A huge spacing would swallow the game time in single precision.
  return double{Time::Now()} - m_lastTimeFullScreenAdShown > TimeBetweenFullScreenAdShow();
}

// The callbacks are stored before the show, so they are in place when the back-end reports a
// reward. Unlike interstitials, rewarded advertisements are not held back by the no-ads phase.
void AdsManager::ShowRewarded(Action callback, Action keep) {
  StoreRewardCallback(std::move(callback), std::move(keep));
  if (m_XMediator) m_XMediator->ShowRewarded();
}

bool AdsManager::IsRewardedAdLoaded() const {
  return m_XMediator && m_XMediator->IsRewardedAdLoaded();
}

void AdsManager::ShowRewardedInterstitial(Action callback, Action keep) {
  StoreRewardCallback(std::move(callback), std::move(keep));
  if (m_AdMob) m_AdMob->ShowRewardedInterstitial();
}

bool AdsManager::IsRewardedInterstitialAdLoaded() const {
  return m_AdMob && m_AdMob->IsRewardedInterstitialAdLoaded();
}

// Each request replaces both callbacks, even when the new ones are empty, and forgets a reward
// still waiting for its close, so an old reward cannot pay the new callback.
void AdsManager::StoreRewardCallback(Action callback, Action keep) {
  m_rewardedCallback.reset();
  m_rewardedKeep.reset();
  m_rewardEarned = false;
  // An empty callback leaves the optional absent, which sends the reward to OnRewardEarned. That
  // differs from a stored callback whose owner has gone, which stays present and keeps the event
  // silent.
  if (callback) m_rewardedCallback = std::move(callback);
  if (keep) m_rewardedKeep = std::move(keep);
}

void AdsManager::PayReward() {
  m_rewardEarned = true;
  // Runs a copy, since the action may request another advertisement and so reset the stored one
  // while it is running.
  if (const auto keep = m_rewardedKeep) (*keep)();
}

void AdsManager::RewardedClosed() {
  // Taking the flag down here means that one reward pays once, even if a second close is reported.
  // An advertisement closed early never set it, so nothing runs.
  if (!std::exchange(m_rewardEarned, false)) return;
  if (const auto callback = m_rewardedCallback) {
    (*callback)();
  } else {
    OnRewardEarned();
  }
}

void AdsManager::ShowAppOpenAd() {
  if (m_AdMob && !InNoAdsPhase()) m_AdMob->ShowAppOpenAd();
}

bool AdsManager::IsAppOpenAdLoaded() const {
  return m_AdMob && !InNoAdsPhase() && m_AdMob->IsAppOpenAdLoaded();
}

bool AdsManager::TakeStartupAppOpenCheck() {
  return std::exchange(config_.m_checkForAppOpenAdAtStartup, false);
}

void AdsManager::SetAppPausedInternally() {
  if (m_AdMob) m_AdMob->SetAppPausedInternally();
}

bool AdsManager::IsAdRemoved() const {
  // A missing entry counts as AD_ENABLED, so advertisements stay on until RemoveAds has stored the
  // other value.
  return Prefs().GetInt(AD_REMOVE_STATUS_PPKEY, AD_ENABLED) == AD_DISABLED;
}

void AdsManager::RemoveAds() {
  Log("Non on demand Ads disabled");
  Prefs().SaveInt(AD_REMOVE_STATUS_PPKEY, AD_DISABLED);
  DestroyBanner();
}

bool AdsManager::IsTablet() {
  constexpr float kPhoneAspect = 2;
  constexpr float kLargestPhoneInches = 6.5f;
  const Vec2 pixels = Camera::ScreenSize();
  const float aspect = std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y);
  const float inches = std::hypot(pixels.x, pixels.y) / Device::Dpi();
  return aspect < kPhoneAspect && inches > kLargestPhoneInches;
}

// Listeners of OnLogSent get every line; to_engine_log decides only whether the engine's log gets
// it too.
void AdsManager::Log(std::string_view text, AdLogContext context, bool to_engine_log) {
  if (to_engine_log) WriteLog(LogLevel::Debug, text);
  OnLogSent(text, context);
}

}  // namespace merivalo::Orvendel
