// The manager's start-up: the remote settings, then consent, then the back-ends one after the
// other.

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "platform/provider.h"
#include "services/ads/admob_ads_system.h"
#include "services/ads/ads_manager.h"
#include "services/ads/xmediator_ads_system.h"
#include "services/analytics/firebase_manager.h"
#include "services/native/system_control_orv.h"
#include "services/remote/remote_values.h"

namespace merivalo::Orvendel {
namespace {

constexpr float kRemoteTimeOutSeconds = 10;
constexpr float kRemotePollSeconds = 1;

// The division is done in float so that part of a gigabyte counts: 1536 MB gives 1.5.
float MemoryGigabytes() { return static_cast<float>(Device::MemoryMegabytes()) / 1024; }

}  // namespace

void AdsManager::OnCreate() {
  if (Instance) {
    SetEnabled(false);
    DestroyComponent();
    return;
  }
  Instance = this;
}

void AdsManager::Start() { StartRoutine(StartUp()); }

// SubscribeRelays registers its handlers under the object held in relays_, so dropping that object
// is what ends the forwarding from the back-ends.
void AdsManager::OnDisable() { relays_.reset(); }

Routine AdsManager::StartUp() {
  Device::LowMemory().Add(this, &AdsManager::OnLowMemory);
  if (config_.m_enableDebugger) {
    create_debugger_();
    co_await EndOfFrame();
  }
  object().Add<SystemControlORV>();
  co_await EndOfFrame();

  Log("Checking Firebase availability");
  const float began = Time::Now();
  // Readiness is tested before each wait, so settings that are already there cost no delay. With
  // no answer the loop ends after about ten polls and the start goes on regardless.
  while (!IsRemoteReady() && Time::Now() - began < kRemoteTimeOutSeconds) {
    co_await Seconds(kRemotePollSeconds);
  }
  Log("Retrieving AdsInfo");
  GetAdsInfoFromRemoteConfig();
  // Set even when no usable text came in: it tells that the attempt is over, not that it brought
  // new values.
  m_adsInfoRetrieved = true;
  Log("AdsInfo Retrieved");

  // The condition is the whole of `!m_autoInit && IsAdRemoved()`. With m_autoInit on, the mode is
  // NORMAL whatever IsAdRemoved says.
  Initialize(!config_.m_autoInit && IsAdRemoved() ? InitMode::REMOVE_ADS : InitMode::NORMAL);
}

void AdsManager::GetAdsInfoFromRemoteConfig() {
  const std::string text = RemoteText(REMOTE_CONFIG_JSON_NAME);
  // Empty or unparsable text leaves m_adsInfo as it was. Parsed text replaces the whole record, so
  // a member absent from the JSON gets the structure's default and not the former value.
  if (!text.empty()) m_adsInfo = RemoteConfigStructure::Parse(text).value_or(m_adsInfo);
}

void AdsManager::Initialize(InitMode mode) {
  if (mode == InitMode::REMOVE_ADS) {
    RemoveAds();
    // Three formats are switched off and the rewarded ones are left as configured; consent is
    // requested in both modes.
    config_.m_useBanner = config_.m_useInterstitial = config_.m_useAppOpenAd = false;
  }
  StartRoutine(RequestConsentInfo());
}

Routine AdsManager::InitializeBackEnds() {
  CompleteConsentProcess();
  // A second pair would load everything twice and pay each reward twice.
  if (m_XMediator) co_return;
  AdMediation* mediation = Provided<AdMediation>();
  AdNetwork* network = Provided<AdNetwork>();
  if (!mediation || !network) {
    LogWarning("There is no advertising service, so there will be no advertisements");
    co_return;
  }
  // m_XMediator is set before the first wait, so a second run that comes in during that frame
  // already stops at the test above.
  m_XMediator = object().Add<XMediatorAdsSystem>(*this, *mediation);
  m_AdMob = object().Add<AdmobAdsSystem>(*this, *network);
  co_await EndOfFrame();

  m_admobRewardedInterstitialID = TrimmedId(config_.m_admobIdsAndroid.m_rewardedInterstitial);
  m_admobAppOpenAdID = TrimmedId(config_.m_admobIdsAndroid.m_appOpenAd);
  // The relays must stand before Initialize is called below, as the mediation's OnSDKInitialized
  // is what starts the network.
  SubscribeRelays();

  Log(fmt::format("Device memory: {} GB", MemoryGigabytes()));
  if (config_.m_avoidNoAdsPhaseForTest) m_adsInfo.SkipPhases();
  Log("AdsInfo retrieved");
  // Fractions count: with a limit of 2, a device reporting 1900 MB has about 1.86 GB and is
  // low-end, while one with exactly 2048 MB is not.
  m_isLowMemoryDevice = MemoryGigabytes() < static_cast<float>(m_adsInfo.RAM_Limit_GB);
  LogAdsInfo();

  BeginPhases();
  // Dates the last full-screen advertisement one interval before time zero. An interval of 30
  // gives -30, so at time 5 already 35 seconds count as elapsed and the spacing does not delay the
  // first advertisement.
  m_lastTimeFullScreenAdShown = -TimeBetweenFullScreenAdShow();
  if (!m_XMediator->IsSDKInitialized()) m_XMediator->Initialize();
}

void AdsManager::LogAdsInfo() const {
  const RemoteConfigStructure& info = m_adsInfo;
  Log(fmt::format("Time between fullscreen ads: {}", info.TimeBetweenFullScreenAds));
  Log(fmt::format("{}-end device (Limit: {}GB)", m_isLowMemoryDevice ? "Low" : "High",
                  info.RAM_Limit_GB));
  const auto log_times = [](std::string_view phase, int high_end, int low_end) {
    Log(fmt::format("{} time. high-end: {}. low-end: {}", phase, high_end, low_end));
  };
  log_times("NoAds", info.TimeNoAds, info.LowEndTimeNoAds);
  log_times("HighCPM", info.TimeHighCPM, info.LowEndTimeHighCPM);
  log_times("MediumCPM", info.TimeMediumCPM, info.LowEndTimeMediumCPM);
}

void AdsManager::SubscribeRelays() {
  using Mediation = XMediatorAdsSystem;
  using Network = AdmobAdsSystem;
  Relays* owner = &relays_.emplace();
  const auto relay = [owner]<class... Args>(Event<Args...>& from, const Event<Args...>& to) {
    // The target event is held by reference, so it must live as long as the subscription.
    from.Add(owner, [&to](Args... args) { to(args...); });
  };
  const auto log = [](std::string_view text, AdLogContext context) { Log(text, context); };
  const auto pay_reward = [this] { PayReward(); };

  // The network starts only after the mediation SDK has reported in. The manager's own
  // OnSDKInitialized is relayed from the network further down, not from here.
  Mediation::OnSDKInitialized.Add(owner, [this] {
    if (!m_AdMob->IsSDKInitialized()) m_AdMob->Initialize();
  });
  Mediation::OnLogSent.Add(owner, log);
  Mediation::OnRewardEarned.Add(owner, pay_reward);
  relay(Mediation::OnBannerLoaded, OnBannerLoaded);
  relay(Mediation::OnBannerFailedToLoad, OnBannerFailedToLoad);
  relay(Mediation::OnBannerShown, OnBannerShown);
  relay(Mediation::OnBannerClicked, OnBannerClicked);
  relay(Mediation::OnInterstitialLoaded, OnInterstitialLoaded);
  relay(Mediation::OnInterstitialClosed, OnInterstitialClosed);
  relay(Mediation::OnInterstitialClicked, OnInterstitialClicked);
  relay(Mediation::OnRewardedLoaded, OnRewardedLoaded);
  relay(Mediation::OnRewardedClicked, OnRewardedClicked);
  relay(Mediation::OnAdStateChanged, OnAdStateChanged);
  relay(Mediation::OnImpressionDataReady, OnPaidEvent_XMediator);

  Network::OnLogSent.Add(owner, log);
  Network::OnRewardEarned.Add(owner, pay_reward);
  relay(Network::OnSDKInitialized, OnSDKInitialized);
  relay(Network::OnAdStateChanged, OnAdStateChanged);
  relay(Network::OnRewardedInterstitialLoaded, OnRewardedInterstitialLoaded);
  relay(Network::OnRewardedInterstitialClicked, OnRewardedInterstitialClicked);
  relay(Network::OnAppOpenAdLoaded, OnAppOpenAdLoaded);
  relay(Network::OnAppOpenAdClosed, OnAppOpenAdClosed);
  relay(Network::OnAppOpenAdClicked, OnAppOpenAdClicked);
  relay(Network::OnPaidEvent, OnPaidEvent_Admob);
}

void AdsManager::OnLowMemory() {
  // The flag is set only once Firebase is there, because the first test cuts the second short. A
  // warning that comes too early therefore does not use up the single report.
  if (!FirebaseManager::Instance || std::exchange(m_hasLowMemoryWarning, true)) return;
  FirebaseManager::Instance->LogEvent("low_memory",
                                      {{"memory", std::to_string(RoundToEven(MemoryGigabytes()))},
                                       {"model", Device::Model()},
                                       {"action", "none"}});
}

void AdsManager::ForceANR(Button* button) {
  if (SystemControlORV::Instance) SystemControlORV::Instance->CreateANR(button);
}

}  // namespace merivalo::Orvendel
