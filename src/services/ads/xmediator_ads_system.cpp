/*
 * Starts the mediation SDK and runs the banner, interstitial and rewarded advertisements on it.
 * Initialize settles the banner size and the placement ids, and the SDK's answer opens the way for
 * the rest. From then on Update requests interstitial and rewarded advertisements by itself, while
 * a banner waits for ShowBanner. What happens to an advertisement reaches its listeners here,
 * which raise static events that the manager subscribes to. For the two full-screen formats a
 * requested and a showing flag keep Update from asking again too early.
 */
#include "services/ads/xmediator_ads_system.h"

#include <fmt/core.h>

#include "engine/core/camera.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

namespace merivalo::Orvendel {
namespace {

using enum AdLogContext;

// Android's density-independent pixel equals one physical pixel at 160 dots per inch.
constexpr float kDpPerInch = 160;

}  // namespace

void XMediatorAdsSystem::Initialize() {
  m_bannerSize = AdsManager::IsTablet() ? BannerSize::Tablet : BannerSize::Phone;
  const PlacementIds& ids =
      manager_.TestAds() ? manager_.Config().m_testXMediatorIds : manager_.XMediatorIds();
  m_placementIds = {TrimmedId(ids.m_bannerId), TrimmedId(ids.m_interstitialId),
                    TrimmedId(ids.m_rewardedId)};
  for (AdFormat format : kAdFormats) OnAdStateChanged(format, false);
  if (!m_isSDKInitialized) InitXMediatorSDK();
}

void XMediatorAdsSystem::InitXMediatorSDK() {
  OnLogSent("Initializing XMediator SDK...", GENERAL);
  const bool test = manager_.TestAds();
  const AdMediation::StartSettings settings{
      .app_key = TrimmedId(test ? manager_.Config().m_testAppKey : manager_.XMediatorAppKey()),
      .test = test,
      .user_properties = GetUserProperties(),
      .consent = {.has_user_consent = !manager_.TagForChildDirectedTreatment()}};
  sdk_.Start(settings, {this, [this] {
                          OnLogSent("[OnXMediatorInitializedEvent]", GENERAL);
                          // The flag must be set first, for ShowBanner refuses without it.
                          // m_showBanner is true here when a banner was asked for before the SDK
                          // was ready.
                          m_isSDKInitialized = true;
                          if (m_showBanner) ShowBanner();
                          OnSDKInitialized();
                        }});
}

// Any phase but the two named ones is reported as LOW here, and as NORMAL CPM in PhaseLine. The
// properties are read when the SDK is started, so a later change of phase does not reach it from
// here.
AdMediation::UserProperties XMediatorAdsSystem::GetUserProperties() const {
  const auto phase = manager_.CurrentAdPhase();
  if (phase == AdPhase::HIGH_CPM) return {{"CPM", "HIGH"}};
  return {{"CPM", phase == AdPhase::MEDIUM_CPM ? "MEDIUM" : "LOW"}};
}

std::string_view XMediatorAdsSystem::PhaseLine() const {
  const auto phase = manager_.CurrentAdPhase();
  if (phase == AdPhase::HIGH_CPM) return "HIGH CPM";
  return phase == AdPhase::MEDIUM_CPM ? "MEDIUM CPM" : "NORMAL CPM";
}

AdMediation::Placement XMediatorAdsSystem::PlacementOf(const std::string& id) const {
  return {.id = id, .test = manager_.TestAds()};
}

void XMediatorAdsSystem::Update() {
  if (!m_isSDKInitialized) return;
  // An advertisement is requested only when it is neither on its way, on screen nor in stock. The
  // time of the last request goes to MayRequest; the interstitial also needs MayInterrupt, which
  // the rewarded one does not.
  if (!m_interstitialRequested && !m_interstitialShowing && !IsInterstitialAdLoaded() &&
      MayRequest(AdFormat::INTERSTITIAL, m_lastTimeInterAdRequested) && MayInterrupt()) {
    RequestInterstitial();
  }
  if (!m_rewardedRequested && !m_rewardedShowing && !IsRewardedAdLoaded() &&
      MayRequest(AdFormat::REWARDED, m_lastTimeRewardedAdRequested)) {
    RequestRewardedAd();
  }
}

// The banner.

void XMediatorAdsSystem::ShowBanner() {
  if (!manager_.UseBanner()) {
    OnLogSent("Not using banners. Show banner cancelled", BANNER);
    return;
  }
  // The wish is noted before the tests below, so a call made before the SDK is ready is refused
  // now but taken up by the start callback.
  m_showBanner = true;
  OnLogSent("Banner ENABLED", BANNER);
  // All rows are worked out before Refused is entered, so every condition has to cope with a
  // missing SDK or advertisement even if an earlier row already holds.
  if (Refused(BANNER,
              {{!m_isSDKInitialized, "SDK not initialized. Show banner cancelled"},
               {IsAdRemoved(), "Ads removed. Show banner cancelled"},
               {m_bannerAd != nullptr,
                "Banner already requested (banner system running). Show banner cancelled"}})) {
    return;
  }
  RequestBanner();
}

void XMediatorAdsSystem::RequestBanner() {
  if (!m_isSDKInitialized || IsAdRemoved() || m_bannerAd) return;
  OnLogSent("Requesting banner...", BANNER);
  OnLogSent(PhaseLine(), BANNER);
  m_bannerAd = sdk_.CreateBanner(PlacementOf(m_placementIds.m_bannerId),
                                 manager_.XMediatorBannerPosition(), m_bannerSize);
  // Listeners go on before Load, so that no result can come in unheard. m_bannerAd stays set until
  // DestroyBanner, which keeps a second banner from being requested.
  ListenToBanner(*m_bannerAd);
  m_bannerAd->Load();
}

void XMediatorAdsSystem::ListenToBanner(Ad& ad) {
  ad.OnLoaded.Add(this, [this] {
    OnLogSent("[Banner.OnLoadedEvent]", BANNER);
    OnAdStateChanged(AdFormat::BANNER, true);
    OnBannerLoaded();
    // A subscriber may have destroyed it.
    if (!m_bannerAd || !m_bannerAd->IsReady()) return;
    // A banner shows itself as soon as it has loaded, unlike the full-screen formats, which wait
    // for a call.
    m_bannerAd->Show();
    m_isBannerShowing = true;
    OnBannerShown();
  });
  ad.OnFailedToLoad.Add([](const std::string& error) {
    OnLogSent("[Banner.OnFailedToLoadEvent]: " + error, BANNER);
    OnBannerFailedToLoad();
  });
  ad.OnPrebidding.Add([](const std::string& results) {
    OnLogSent("[Banner.OnPrebiddingEvent]:" + results, BANNER);
  });
  ad.OnImpression.Add([](const ImpressionData& data) {
    OnLogSent(fmt::format("[Banner.OnImpressionEvent]: placement {}, network {}, revenue {}",
                          data.placement_id, data.network_name, data.revenue),
              BANNER);
    OnImpressionDataReady(data);
  });
  ad.OnClicked.Add([] {
    OnLogSent("[Banner.OnAdClickedEvent]", BANNER);
    OnBannerClicked();
  });
  ad.OnDismissed.Add([] { OnLogSent("[Banner.OnAdScreenDismissedEvent]", BANNER); });
  ad.OnShown.Add([] { OnLogSent("[Banner.OnOnShowEvent]", BANNER); });
  ad.OnFailedToShow.Add([](const std::string& error) {
    OnLogSent("[Banner.OnFailedToShowEvent]: " + error, BANNER);
  });
}

void XMediatorAdsSystem::DestroyBanner() {
  // Clearing the wish also cancels a banner that was asked for but not yet created, as the start
  // callback looks at this flag.
  m_showBanner = false;
  OnLogSent("Banner DISABLED", BANNER);
  m_isBannerShowing = false;
  m_bannerAd.reset();
  OnAdStateChanged(AdFormat::BANNER, false);
  if (m_isSDKInitialized) OnLogSent("Banner destroyed", BANNER);
}

float XMediatorAdsSystem::GetBannerHeight() const {
  if (!manager_.UseBanner()) return 0;
  // A fraction of the screen's height: 320 dpi doubles the 50 dp of a phone banner to 100 pixels,
  // which is 0.05 of a screen 2000 pixels high. It depends on the configuration and not on whether
  // a banner is showing.
  return Device::Dpi() / kDpPerInch * static_cast<float>(GetDP()) / Camera::ScreenSize().y;
}

int XMediatorAdsSystem::GetDP() const {
  if (m_bannerSize == BannerSize::Phone) return 50;
  // Initialize chooses only Phone or Tablet; 250 answers for any other size.
  return m_bannerSize == BannerSize::Tablet ? 90 : 250;
}

// The interstitial.

void XMediatorAdsSystem::RequestInterstitial() {
  if (Refused(
          INTERSTITIAL,
          {{!m_isSDKInitialized, "XMediator SDK not initialized. Request interstitial cancelled"},
           {IsAdRemoved(), "Ads removed. Request interstitial cancelled"},
           {!manager_.UseInterstitial(),
            "Interstitial is not enabled. Request interstitial cancelled"},
           {IsInterstitialAdLoaded(),
            "Interstitial already loaded. Request interstitial cancelled"},
           {m_interstitialRequested, "Interstitial already requested and waiting for response"}})) {
    return;
  }
  OnLogSent("Requesting interstitial...", INTERSTITIAL);
  m_lastTimeInterAdRequested = Time::Now();
  OnLogSent(PhaseLine(), INTERSTITIAL);
  // Each request makes a new advertisement with its own listeners, in place of the one before.
  m_interstitialAd = sdk_.CreateInterstitial(PlacementOf(m_placementIds.m_interstitialId));
  ListenToInterstitial(*m_interstitialAd);
  m_interstitialAd->Load();
  m_interstitialRequested = true;
}

void XMediatorAdsSystem::ListenToInterstitial(Ad& ad) {
  ad.OnLoaded.Add(this, [this] {
    OnLogSent("[Interstitial.OnLoadedEvent]", INTERSTITIAL);
    OnAdStateChanged(AdFormat::INTERSTITIAL, true);
    OnInterstitialLoaded();
    m_interstitialRequested = false;
  });
  ad.OnFailedToLoad.Add(this, [this](const std::string& error) {
    OnLogSent("[Interstitial.OnFailedToLoadEvent]: " + error, INTERSTITIAL);
    OnAdStateChanged(AdFormat::INTERSTITIAL, false);
    m_interstitialRequested = false;
  });
  ad.OnShown.Add([] {
    OnLogSent("[Interstitial.OnShowEvent]", INTERSTITIAL);
    // A shown interstitial is used up, so it is announced as no longer available, while
    // m_interstitialShowing stays true until it is dismissed or fails to show.
    OnAdStateChanged(AdFormat::INTERSTITIAL, false);
  });
  ad.OnFailedToShow.Add(this, [this](const std::string& error) {
    m_interstitialShowing = false;
    OnLogSent("[Interstitial.OnFailedToShowEvent]: " + error, INTERSTITIAL);
  });
  ad.OnImpression.Add([](const ImpressionData& data) {
    OnLogSent("[Interstitial.OnImpressionEvent]", INTERSTITIAL);
    OnImpressionDataReady(data);
  });
  ad.OnClicked.Add([] {
    OnLogSent("[Interstitial.OnAdClickedEvent]", INTERSTITIAL);
    OnInterstitialClicked();
  });
  ad.OnDismissed.Add(this, [this] {
    OnLogSent("[Interstitial.OnAdScreenDismissedEvent]", INTERSTITIAL);
    // The closing is noted and the flag cleared before OnInterstitialClosed, so a subscriber that
    // reacts at once meets the new state.
    manager_.NoteFullScreenAdClosed();
    m_interstitialShowing = false;
    OnInterstitialClosed();
  });
}

bool XMediatorAdsSystem::WillInterstitialBeShown() const {
  // The same five tests as in ShowInterstitialAd, without the log lines. A condition added to one
  // belongs in the other as well, or the forecast and the outcome part ways.
  return m_isSDKInitialized && !IsAdRemoved() && manager_.UseInterstitial() &&
         manager_.HasFullScreenSpacingPassed() && IsInterstitialAdLoaded();
}

void XMediatorAdsSystem::ShowInterstitialAd() {
  if (Refused(
          INTERSTITIAL,
          {{!m_isSDKInitialized, "XMediator SDK not initialized. Show interstitial cancelled"},
           {IsAdRemoved(), "Ads removed. Show interstitial cancelled"},
           {!manager_.UseInterstitial(),
            "Interstitial is not enabled. Show interstitial cancelled"},
           {!manager_.HasFullScreenSpacingPassed(),
            "Max interstitial interval has not been reached. Show interstitial cancelled"},
           {!IsInterstitialAdLoaded(), "Interstitial not loaded. Show interstitial cancelled"}})) {
    return;
  }
  manager_.SetAppPausedInternally();
  OnLogSent("Interstitial is loaded -> Showing interstitial...", INTERSTITIAL);
  // Set before Show, so that a failure reported from within the call can still clear it.
  m_interstitialShowing = true;
  m_interstitialAd->Show();
}

// The rewarded advertisement.

void XMediatorAdsSystem::RequestRewardedAd() {
  // Having removed advertisements does not block this format: unlike the interstitial, neither the
  // request nor ShowRewarded asks IsAdRemoved.
  if (Refused(
          REWARDED,
          {{!m_isSDKInitialized, "XMediator SDK not initialized. Request rewarded ad cancelled"},
           {!manager_.UseRewarded(), "Rewarded is not enabled. Request rewarded cancelled"},
           {m_rewardedRequested, "Rewarded ad already requested and waiting for response"}})) {
    return;
  }
  OnLogSent("Requesting rewarded ad...", REWARDED);
  m_lastTimeRewardedAdRequested = Time::Now();
  m_rewardedAd = sdk_.CreateRewarded(PlacementOf(m_placementIds.m_rewardedId));
  ListenToRewarded(*m_rewardedAd);
  m_rewardedAd->Load();
  m_rewardedRequested = true;
}

void XMediatorAdsSystem::ListenToRewarded(Ad& ad) {
  ad.OnLoaded.Add(this, [this] {
    OnLogSent("[Rewarded.OnLoaded]", REWARDED);
    OnAdStateChanged(AdFormat::REWARDED, true);
    OnRewardedLoaded();
    m_rewardedRequested = false;
  });
  ad.OnFailedToLoad.Add(this, [this](const std::string&) {
    OnLogSent("[Rewarded.OnFailedToLoadEvent]", REWARDED);
    OnAdStateChanged(AdFormat::REWARDED, false);
    m_rewardedRequested = false;
  });
  ad.OnShown.Add([] {
    OnLogSent("[Rewarded.OnShowEvent]", REWARDED);
    OnAdStateChanged(AdFormat::REWARDED, false);
  });
  ad.OnFailedToShow.Add(this, [this](const std::string& error) {
    m_rewardedShowing = false;
    OnLogSent("[Rewarded.OnFailedToShow]: " + error, REWARDED);
  });
  ad.OnImpression.Add([](const ImpressionData& data) {
    OnLogSent("[Rewarded.OnImpressionEvent]", REWARDED);
    OnImpressionDataReady(data);
  });
  ad.OnClicked.Add([] {
    OnLogSent("[Rewarded.OnClickedEvent]", REWARDED);
    OnRewardedClicked();
  });
  ad.OnRewardEarned.Add(this, [this] {
    m_rewardedShowing = false;
    OnLogSent("[Rewarded.OnUserEarnedRewardEvent]", REWARDED);
    // Leads to the manager's PayReward through SubscribeRelays. Earning and closing are separate
    // events, and only closing is noted for the spacing.
    OnRewardEarned();
  });
  ad.OnDismissed.Add(this, [this] {
    OnLogSent("[Rewarded.OnClosedEvent]", REWARDED);
    manager_.NoteFullScreenAdClosed();
    m_rewardedShowing = false;
    // Runs on closing whether or not a reward was earned before.
    manager_.RewardedClosed();
  });
}

void XMediatorAdsSystem::ShowRewarded() {
  if (Refused(REWARDED,
              {{!m_isSDKInitialized, "XMediator SDK not initialized. Show rewarded ad cancelled"},
               {!manager_.UseRewarded(), "Rewarded ad is not enabled. Show rewarded ad cancelled"},
               {!IsRewardedAdLoaded(), "Rewarded ad not loaded. Show rewarded ad cancelled"}})) {
    return;
  }
  manager_.SetAppPausedInternally();
  OnLogSent("Rewarded ad is loaded -> Showing rewarded ad...", REWARDED);
  m_rewardedShowing = true;
  m_rewardedAd->Show();
}

}  // namespace merivalo::Orvendel
