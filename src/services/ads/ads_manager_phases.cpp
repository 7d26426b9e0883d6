// The manager's phases. A new player is left in peace for a while; after that, the play time
// counted over all runs tells the mediation layer how dear their impressions are.
#include <cstdint>

#include "engine/prefs/prefs.h"
#include "services/ads/ads_manager.h"
#include "services/ads/xmediator_ads_system.h"

namespace merivalo::Orvendel {
namespace {

constexpr int kTickSeconds = 10;
constexpr float kBannerResetSeconds = 5;

std::string_view StartLine(AdPhase phase) {
  if (phase == AdPhase::HIGH_CPM) return "HighCPM phase started";
  return phase == AdPhase::MEDIUM_CPM ? "MediumCPM phase started" : "NormalCPM phase started";
}

}  // namespace

void AdsManager::BeginPhases() {
  m_lastStoredTime = Prefs().GetCount(PLAYED_TIME_PPKEY);
  m_currentAdPhase = PhaseAt(m_lastStoredTime);
  StartRoutine(CountPlayTime());
}

AdPhase AdsManager::PhaseAt(int played_seconds) const {
  // Wide, since remote times may add up to more than an int holds.
  const std::int64_t high_from = m_adsInfo.GetTimeNoAds(m_isLowMemoryDevice);
  const std::int64_t medium_from = high_from + m_adsInfo.GetTimeHighCPM(m_isLowMemoryDevice);
  const std::int64_t normal_from = medium_from + m_adsInfo.GetTimeMediumCPM(m_isLowMemoryDevice);
  if (played_seconds < high_from) return AdPhase::NO_ADS;
  if (played_seconds < medium_from) return AdPhase::HIGH_CPM;
  return played_seconds < normal_from ? AdPhase::MEDIUM_CPM : AdPhase::NORMAL_CPM;
}

Routine AdsManager::CountPlayTime() {
  while (m_currentAdPhase != AdPhase::NORMAL_CPM) {
    co_await Seconds(kTickSeconds);
    m_lastStoredTime += kTickSeconds;
    Prefs().SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
    // One step a tick, however short the next phase is.
    if (PhaseAt(m_lastStoredTime) > m_currentAdPhase) {
      EnterPhase(static_cast<AdPhase>(static_cast<int>(*m_currentAdPhase) + 1));
    }
  }
}

void AdsManager::EnterPhase(AdPhase phase) {
  m_currentAdPhase = phase;
  Log(StartLine(phase));
  OnAdPhaseChanged(m_currentAdPhase);
  Prefs().Save();
  if (m_XMediator) m_XMediator->SetPhaseProperties();

  if (phase == AdPhase::HIGH_CPM) {
    if (m_currentBanner == BannerType::NORMAL) ShowBanner();
  } else if (ShouldShowBanner() && !IsBannerShowing()) {
    StartRoutine(ResetBanner());
  }
}

// A banner that found no buyer at the dearer price gets another try at the new one.
Routine AdsManager::ResetBanner() {
  m_isBannerResetRunning = true;
  if (m_XMediator) m_XMediator->DestroyBanner();
  co_await Seconds(kBannerResetSeconds);
  m_isBannerResetRunning = false;
  if (m_currentBanner == BannerType::NORMAL) ShowBanner();
}

}  // namespace merivalo::Orvendel
