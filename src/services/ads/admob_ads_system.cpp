/*
 * Runs two ad formats on the Google Mobile Ads SDK, app-open and rewarded interstitial, each
 * through a round of request, load, show and request again. InitAdsSystem comes first. Once the
 * SDK reports that it is up, Update requests whichever ad is missing, and the listeners on each ad
 * object clear the request and showing flags that Update tests. An app-open ad is shown when the
 * app resumes, a rewarded one when ShowRewardedInterstitial is called. Settings come from
 * manager_, and results go out as events and state changes.
 */
#include "services/ads/admob_ads_system.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "services/ads/mediated_networks_user_consent.h"

namespace merivalo::Orvendel {
namespace {

using enum AdLogContext;

// Google's limit on the age of an app-open ad: one loaded at 08:00 no longer counts as loaded from
// 12:00 on.
constexpr std::chrono::hours kAppOpenAdLifetime{4};

}  // namespace

void AdmobAdsSystem::InitAdsSystem() {
  // Puts the last request a whole interval before time zero, so that the first one need not wait:
  // with an interval of 10 the mark is -10.
  m_lastTimeAppOpenAdRequested = -manager_.TimeBetweenAdRequests();
  m_lastTimeRewardedInterstitialAdRequested = -manager_.TimeBetweenAdRequests();

  const PlacementIds ids = manager_.TestAds() ? manager_.Config().m_testAdmobIds
                                              : PlacementIds{manager_.AdmobRewardedInterstitialID(),
                                                             manager_.AdmobAppOpenAdID()};
  m_rewardedInterstitialID = TrimmedId(ids.m_rewardedInterstitial);
  m_appOpenAdID = TrimmedId(ids.m_appOpenAd);
  for (AdFormat format : kAdFormats) OnAdStateChanged(format, false);
  // A repeated call once the SDK is up ends here, with the ids, request times and ad states set
  // anew.
  if (m_isSDKInitialized) return;

  OnLogSent("Initializing Google Mobile Ads...", GENERAL);
  MediatedNetworksUserConsent::SetConsent();
  sdk_.Start(BuildConfiguration(),
             {this, [this] {
                OnLogSent("[OnGMAInitializedEvent]: version " + sdk_.Version(), GENERAL);
                // Set before OnSDKInitialized, since a listener that requests or shows a rewarded
                // interstitial is refused while this is false.
                m_isSDKInitialized = true;
                OnSDKInitialized();
              }});
}

AdNetwork::Configuration AdmobAdsSystem::BuildConfiguration() const {
  const bool child = manager_.TagForChildDirectedTreatment();
  AdNetwork::Configuration configuration{.child_directed = child, .pause_app_in_background = true};
  if (child) configuration.max_content_rating = "G";
  // Under the GDPR the field is written even when `child` is false; elsewhere it keeps its
  // default.
  if (manager_.IsUserUnderGDPR()) configuration.under_age_of_consent = child;
  return configuration;
}

AdNetwork::Request AdmobAdsSystem::RequestBuilder() const {
  AdNetwork::Request request;
  // Google reads npa=1 as a request for non-personalised ads.
  if (manager_.TagForChildDirectedTreatment()) request.extras["npa"] = "1";
  return request;
}

// What is destroyed reports nothing any more, so whatever was under way ends here.
void AdmobAdsSystem::ShutDown() {
  if (!m_isSDKInitialized) return;
  // The listeners that would clear the flags below go with the ads. A flag left set would keep
  // Update from requesting that format again.
  m_rewardedInterstitialAd.reset();
  m_appOpenAd.reset();
  m_currentRequest.reset();
  m_appOpenShowing = m_isShowingAppOpenAd = false;
  m_rewardedInterstitialRequested = m_rewardedInterstitialShowing = false;
  for (AdFormat format : kAdFormats) OnAdStateChanged(format, false);
}

void AdmobAdsSystem::Update() {
  if (!m_isSDKInitialized) return;
  // A request replaces the ad object, so m_currentRequest holds it back during a load and
  // m_appOpenShowing during a show. An ad past its lifetime counts as not loaded and is replaced
  // here too, and a failed load is tried again the same way.
  if (!m_currentRequest && !m_appOpenShowing &&
      MayRequest(AdFormat::APP_OPEN_AD, m_lastTimeAppOpenAdRequested) && MayInterrupt() &&
      !IsAppOpenAdLoaded()) {
    RequestAppOpenAd();
  }
  if (!m_rewardedInterstitialRequested && !m_rewardedInterstitialShowing &&
      !IsRewardedInterstitialAdLoaded() &&
      MayRequest(AdFormat::REWARDED_INTERSTITIAL, m_lastTimeRewardedInterstitialAdRequested)) {
    RequestRewardedInterstitialAd();
  }
}

// The first resume is taken for the launch, which has the launch overlay. A window that is restored
// under a modal screen has not brought the player back to the app.
void AdmobAdsSystem::OnAppPause(bool paused) {
  if (paused || !manager_.UseAppOpenAd() || Engine::Current().Modal()) return;
  // Only a resume that gets past the line above spends the mark: if the first one comes under a
  // modal screen, the next is still taken for the launch.
  if (!std::exchange(m_appJustLaunchedPause, false)) ShowAppOpenAd();
}

// The app-open advertisement.

bool AdmobAdsSystem::IsAppOpenAdLoaded() const {
  // The pointer is tested first, so this doubles as the null check for ShowAppOpenAd.
  return m_appOpenAd && m_appOpenAd->IsReady() &&
         CalendarNow() - m_appOpenAdLoadTime < kAppOpenAdLifetime;
}

void AdmobAdsSystem::RequestAppOpenAd() {
  if (Refused(APP_OPEN_AD,
              {{IsAdRemoved(), "Ads removed. Request AppOpenAd cancelled"},
               {!manager_.UseAppOpenAd(), "OpenAppAd is not enabled. Request AppOpenAd cancelled"},
               {IsAppOpenAdLoaded(), "OpenAppAd already loaded. Request AppOpenAd cancelled"},
               {m_currentRequest.has_value(),
                "AppOpenAd already requested and waiting for response"}})) {
    return;
  }
  OnLogSent("Requesting App Open Ad...", APP_OPEN_AD);
  // Taken when asking, not when the answer comes, so the time a load takes does not push back the
  // next request.
  m_lastTimeAppOpenAdRequested = Time::Now();
  // The assignment destroys the previous ad with its listeners, which is why a usable ad or a load
  // under way is refused above.
  m_appOpenAd = sdk_.CreateAppOpen(m_appOpenAdID, RequestBuilder());
  ListenToAppOpenAd(*m_appOpenAd);
  m_appOpenAd->Load();
  m_currentRequest = AdFormat::APP_OPEN_AD;
}

void AdmobAdsSystem::ListenToAppOpenAd(Ad& ad) {
  ad.OnLoaded.Add(this, [this] {
    m_currentRequest.reset();
    // Must precede the events below, since IsAppOpenAdLoaded measures from it. With the stamp of
    // an ad loaded at 08:00 still in place, one that arrives at 13:00 would look five hours old to
    // a listener.
    m_appOpenAdLoadTime = CalendarNow();
    OnLogSent("[AppOpenAd.OnLoadedEvent]", APP_OPEN_AD);
    OnAdStateChanged(AdFormat::APP_OPEN_AD, true);
    OnAppOpenAdLoaded();
  });
  ad.OnFailedToLoad.Add(this, [this](const std::string& error) {
    m_currentRequest.reset();
    OnLogSent("[AppOpenAd.OnFailedToLoadEvent]: " + error, APP_OPEN_AD);
    OnAdStateChanged(AdFormat::APP_OPEN_AD, false);
  });
  ad.OnShown.Add(this, [this] {
    OnLogSent("[AppOpenAd.OnOpeningEvent]", APP_OPEN_AD);
    m_isShowingAppOpenAd = true;
    // An ad is spent once it opens, so it is reported as unavailable now and not on closing.
    OnAdStateChanged(AdFormat::APP_OPEN_AD, false);
  });
  ad.OnImpression.Add([](const ImpressionData&) {
    OnLogSent("[AppOpenAd.OnDidRecordImpressionEvent]", APP_OPEN_AD);
  });
  ad.OnDismissed.Add(this, [this] {
    OnLogSent("[AppOpenAd.OnClosedEvent]", APP_OPEN_AD);
    // Raised while m_isShowingAppOpenAd still stands, so a listener that calls ShowAppOpenAd is
    // refused and does not touch the ad that is about to go.
    OnAppOpenAdClosed();
    m_appOpenAd.reset();
    m_isShowingAppOpenAd = m_appOpenShowing = false;
  });
  ad.OnFailedToShow.Add(this, [this](const std::string& error) {
    // m_isShowingAppOpenAd needs no clearing, as only OnShown sets it.
    m_appOpenShowing = false;
    OnLogSent("[AppOpenAd.OnFailedToShowEvent]: " + error, APP_OPEN_AD);
  });
  ad.OnClicked.Add(this, [this] {
    OnLogSent("[AppOpenAd.OnClickedEvent]", APP_OPEN_AD);
    SetAppPausedInternally();
    OnAppOpenAdClicked();
  });
  // The listener is held by the ad's own event, so the captured reference lasts as long as the
  // event can be raised.
  ad.OnPaid.Add(this, [&ad](const AdValue& value) {
    OnLogSent("[AppOpenAd.OnPaidEvent]", APP_OPEN_AD);
    OnPaidEvent(value, ad.AdapterClassName());
  });
}

// The reasons are split over two lists because a list is worked out in full before Refused is
// entered: in a single one, the exchange would clear m_appPausedInternally even when an earlier
// reason refused. Past the first list the mark cancels one show and is gone, whether or not an ad
// was loaded.
void AdmobAdsSystem::ShowAppOpenAd() {
  if (Refused(
          APP_OPEN_AD,
          {{IsAdRemoved(), "Ads removed. Show AppOpenAd cancelled"},
           {!manager_.UseAppOpenAd(), "AppOpenAd is not enabled. Show AppOpenAd cancelled"},
           {m_isShowingAppOpenAd, "AppOpenAd is already being shown. Show AppOpenAd cancelled"}})) {
    return;
  }
  // Apart from the above, which must leave the mark for a later show.
  if (Refused(APP_OPEN_AD,
              {{std::exchange(m_appPausedInternally, false),
                "App paused internally/intentionally. Show AppOpenAd cancelled"},
               {!IsAppOpenAdLoaded(), "AppOpenAd ad not loaded. Show AppOpenAd cancelled"}})) {
    return;
  }
  manager_.TakeStartupAppOpenCheck();
  OnLogSent("AppOpenAd is loaded -> Showing AppOpenAd...", APP_OPEN_AD);
  // Set before Show, so that a failure reported during the call can still clear it. It covers the
  // time until OnShown sets m_isShowingAppOpenAd.
  m_appOpenShowing = true;
  m_appOpenAd->Show();
}

// The rewarded interstitial.

bool AdmobAdsSystem::IsRewardedInterstitialAdLoaded() const {
  // No age is checked here, unlike for the app-open ad; readiness is left to the ad itself.
  return m_rewardedInterstitialAd && m_rewardedInterstitialAd->IsReady();
}

// Update asks first whether an ad is loaded or showing. The list here does not, so any other
// caller must ask, or the ad in hand is replaced.
void AdmobAdsSystem::RequestRewardedInterstitialAd() {
  if (Refused(REWARDED_INTERSTITIAL,
              {{!m_isSDKInitialized,
                "Admob SDK not initialized. Request rewarded interstitial ad cancelled"},
               {!manager_.UseRewardedInterstitial(),
                "Rewarded is not enabled. Request rewarded interstitial cancelled"},
               {m_rewardedInterstitialRequested,
                "Rewarded ad already requested and waiting for response"}})) {
    return;
  }
  OnLogSent("Requesting rewarded interstitial ad...", REWARDED_INTERSTITIAL);
  m_lastTimeRewardedInterstitialAdRequested = Time::Now();
  m_rewardedInterstitialAd =
      sdk_.CreateRewardedInterstitial(m_rewardedInterstitialID, RequestBuilder());
  ListenToRewardedInterstitial(*m_rewardedInterstitialAd);
  m_rewardedInterstitialAd->Load();
  m_rewardedInterstitialRequested = true;
}

void AdmobAdsSystem::ListenToRewardedInterstitial(Ad& ad) {
  ad.OnLoaded.Add(this, [this] {
    // Cleared before the events, so that their listeners find no request pending.
    m_rewardedInterstitialRequested = false;
    OnLogSent("[RewardedInterstitial.OnLoadedEvent]", REWARDED_INTERSTITIAL);
    OnAdStateChanged(AdFormat::REWARDED_INTERSTITIAL, true);
    OnRewardedInterstitialLoaded();
  });
  ad.OnFailedToLoad.Add(this, [this](const std::string& error) {
    m_rewardedInterstitialRequested = false;
    OnLogSent("[RewardedInterstitial.OnFailedToLoadEvent]: " + error, REWARDED_INTERSTITIAL);
    OnAdStateChanged(AdFormat::REWARDED_INTERSTITIAL, false);
  });
  ad.OnShown.Add([] {
    OnLogSent("[RewardedInterstitial.OnOpeningEvent]", REWARDED_INTERSTITIAL);
    OnAdStateChanged(AdFormat::REWARDED_INTERSTITIAL, false);
  });
  ad.OnImpression.Add([](const ImpressionData&) {
    OnLogSent("[RewardedInterstitial.OnDidRecordImpressionEvent]", REWARDED_INTERSTITIAL);
  });
  ad.OnRewardEarned.Add(this, [this] {
    m_rewardedInterstitialShowing = false;
    OnLogSent("[RewardedInterstitial.OnUserEarnedRewardEvent]", REWARDED_INTERSTITIAL);
    OnRewardEarned();
  });
  ad.OnDismissed.Add(this, [this] {
    OnLogSent("[RewardedInterstitial.OnClosedEvent]", REWARDED_INTERSTITIAL);
    manager_.NoteFullScreenAdClosed();
    // Closing comes with or without a reward, which only OnRewardEarned reports. The flag is down
    // before the manager hears of it, and the ad object stays until the next request replaces it.
    m_rewardedInterstitialShowing = false;
    manager_.RewardedClosed();
  });
  ad.OnFailedToShow.Add(this, [this](const std::string& error) {
    m_rewardedInterstitialShowing = false;
    OnLogSent("[RewardedInterstitial.OnFailedToShowEvent]: " + error, REWARDED_INTERSTITIAL);
  });
  ad.OnClicked.Add(this, [this] {
    OnLogSent("[RewardedInterstitial.OnClickedEvent]", REWARDED_INTERSTITIAL);
    SetAppPausedInternally();
    OnRewardedInterstitialClicked();
  });
  ad.OnPaid.Add(this, [&ad](const AdValue& value) {
    OnLogSent("[RewardedInterstitial.OnPaidEvent]", REWARDED_INTERSTITIAL);
    OnPaidEvent(value, ad.AdapterClassName());
  });
}

// IsAdRemoved is not asked here or in the request, so removing ads does not by itself stop this
// format. The check for a loaded ad also rules out a null pointer at Show.
void AdmobAdsSystem::ShowRewardedInterstitial() {
  if (Refused(REWARDED_INTERSTITIAL,
              {{!m_isSDKInitialized,
                "Admob SDK not initialized. Show rewarded interstitial ad cancelled"},
               {!manager_.UseRewardedInterstitial(),
                "Rewarded Interstitial ad is not enabled. Show rewarded interstitialad cancelled"},
               {!IsRewardedInterstitialAdLoaded(),
                "Rewarded Interstitial ad not loaded. Show rewarded interstitial ad cancelled"}})) {
    return;
  }
  SetAppPausedInternally();
  OnLogSent("Rewarded Interstitial ad is loaded -> Showing rewarded interstitial ad...",
            REWARDED_INTERSTITIAL);
  m_rewardedInterstitialShowing = true;
  m_rewardedInterstitialAd->Show();
}

}  // namespace merivalo::Orvendel
