#include "services/ads/app_open_ad_loading.h"

#include "engine/prefs/prefs.h"
#include "services/ads/ads_manager.h"

namespace merivalo::Orvendel {
namespace {

constexpr float kLeadInSeconds = 1;
constexpr int kEveryLaunch = -1;

// Counts this launch, and says whether it is due for an advertisement.
bool CountLaunch(int frequency) {
  const int launches = Prefs().GetCount(AppOpenAdLoading::PP_TIMES_OPENED) + 1;
  const bool due = frequency == kEveryLaunch || (frequency != 0 && launches % frequency == 0);
  Prefs().SaveInt(AppOpenAdLoading::PP_TIMES_OPENED, due ? 0 : launches);
  return due;
}

}  // namespace

void AppOpenAdLoading::Start() {
  StopApp();
  AdsManager* manager = AdsManager::Instance.Get();
  if (!manager || !manager->UseAppOpenAd() || !manager->TakeStartupAppOpenCheck()) {
    InitApp();
    return;
  }
  const bool due = CountLaunch(manager->GetAppOpenAdFrequency());
  const bool loaded = due && manager->IsAppOpenAdLoaded();
  if (due && !loaded) AdsManager::OnAppOpenAdLoaded.Add(this, &AppOpenAdLoading::OnAdLoaded);
  if (due) AdsManager::OnAppOpenAdClosed.Add(this, &AppOpenAdLoading::Hide);
  wait_ = StartRoutine(WaitForAd(loaded));
}

Routine AppOpenAdLoading::WaitForAd(bool appOpenAdLoaded) {
  Show();
  if (appOpenAdLoaded) {
    co_await Seconds(kLeadInSeconds);
    co_await ShowAd();
  } else {
    co_await Seconds(parts_.m_maxTimeInSeconds);
    Hide();
  }
}

void AppOpenAdLoading::OnAdLoaded() {
  AdsManager::OnAppOpenAdLoaded.Remove(this);
  wait_.Stop();
  wait_ = StartRoutine(ShowAd());
}

// No close follows a show that is refused or fails. Game time stands still under an advertisement,
// so the wait runs out only when none has opened.
Routine AppOpenAdLoading::ShowAd() {
  if (AdsManager::Instance) AdsManager::Instance->ShowAppOpenAd();
  co_await Seconds(parts_.m_maxTimeInSeconds);
  Hide();
}

void AppOpenAdLoading::Hide() {
  if (std::exchange(released_, true)) return;
  wait_.Stop();
  AdsManager::OnAppOpenAdLoaded.Remove(this);
  AdsManager::OnAppOpenAdClosed.Remove(this);
  parts_.overlay.SetActive(false);
  InitApp();
}

}  // namespace merivalo::Orvendel
