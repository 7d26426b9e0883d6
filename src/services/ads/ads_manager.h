#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "services/ads/ad_enums.h"
#include "services/ads/ads_config.h"
#include "services/ads/remote_config_structure.h"

namespace merivalo {
class Button;
class ConsentForm;
struct ConsentError;
}  // namespace merivalo

namespace merivalo::Orvendel {

class AdmobAdsSystem;
class XMediatorAdsSystem;

// The app's one advertisement manager. It reads the remote settings, gathers consent, and only then
// adds its two back-ends and starts the play-time phases. Until then, and for the whole run when
// consent is refused, requests are dropped and readiness tests answer false.
class AdsManager : public Component {
 public:
  using RemoteConfigStructure = Orvendel::RemoteConfigStructure;

  static constexpr std::string_view REMOTE_CONFIG_JSON_NAME = "AdSettings";
  static constexpr std::string_view AD_REMOVE_STATUS_PPKEY = "q=p&K5KtV^pK_DaUweG8w68";
  static constexpr std::string_view PLAYED_TIME_PPKEY = "tSy6F9)@LCBjldNik1+d86%";
  static constexpr int AD_ENABLED = 1;
  static constexpr int AD_DISABLED = -1;

  static inline Ref<AdsManager> Instance;

  static inline Event<> OnConsentProcessCompleted;
  static inline Event<> OnConsentFormModificationEnabled;
  static inline Event<std::optional<AdPhase>> OnAdPhaseChanged;
  static inline Event<> OnSDKInitialized;
  static inline Event<const AdValue&, const std::string&> OnPaidEvent_Admob;
  static inline Event<const ImpressionData&> OnPaidEvent_XMediator;
  static inline Event<std::string_view, AdLogContext> OnLogSent;
  static inline Event<> OnBannerLoaded, OnBannerFailedToLoad, OnBannerShown, OnBannerClicked;
  static inline Event<> OnInterstitialLoaded, OnInterstitialClosed, OnInterstitialClicked;
  // Raised only for a reward that has no stored callback.
  static inline Event<> OnRewardEarned;
  static inline Event<> OnRewardedLoaded, OnRewardedClicked;
  static inline Event<> OnRewardedInterstitialLoaded, OnRewardedInterstitialClicked;
  static inline Event<> OnAppOpenAdLoaded, OnAppOpenAdClosed, OnAppOpenAdClicked;
  static inline Event<AdFormat, bool> OnAdStateChanged;

  // `create_debugger` makes the on-screen log, should the configuration ask for it.
  explicit AdsManager(AdsConfig config, Action create_debugger = {});

  void Initialize(InitMode mode);
  bool IsSDKInitialized() const;
  bool IsUsingAdFormat(AdFormat format) const;
  void EmergencyStopShowingAds();

  // The wish for a banner outlasts whatever holds it back; it is shown once it may be.
  void ShowBanner();
  void DestroyBanner();
  void HideBanner() { DestroyBanner(); }
  bool IsBannerShowing() const;
  bool ShouldShowBanner() const;
  // As a fraction of the screen's height.
  float GetBannerHeight() const;

  void ShowInterstitialAd();
  bool IsInterstitialAdLoaded() const;
  bool WillInterstitialBeShown() const;

  // `callback` runs for each reward earned, as its advertisement closes, until the next request
  // replaces it; nothing runs when the advertisement is closed early. Without one, the reward
  // raises OnRewardEarned. `keep` runs the moment the reward is earned, while the advertisement may
  // still be shown: it stores what the reward pays, so that a kill before the close loses nothing.
  void ShowRewarded(Action callback = {}, Action keep = {});
  bool IsRewardedAdLoaded() const;
  void ShowRewardedInterstitial(Action callback = {}, Action keep = {});
  bool IsRewardedInterstitialAdLoaded() const;

  void ShowAppOpenAd();
  bool IsAppOpenAdLoaded() const;
  int GetAppOpenAdFrequency() const { return config_.m_appOpenAdFrequency; }
  // True until first called: the launch tries an app-open advertisement at most once in a run.
  bool TakeStartupAppOpenCheck();
  // The app itself sends the player away, so the return shows no app-open advertisement.
  void SetAppPausedInternally();

  // The ad-free state is permanent, and never stops rewarded advertisements.
  bool IsAdRemoved() const;
  void RemoveAds();

  void ShowConsentForm();
  bool IsConsentFormModificationEnabled() const { return m_isConsentFormModificationEnabled; }
  bool IsConsentProcessCompleted() const { return m_isConsentProcessCompleted; }
  bool IsUserUnderGDPR() const { return m_userUnderGDPR; }

  // Absent until the phases have begun.
  std::optional<AdPhase> CurrentAdPhase() const { return m_currentAdPhase; }
  bool InNoAdsPhase() const { return m_currentAdPhase == AdPhase::NO_ADS; }
  const RemoteConfigStructure& AdsInfo() const { return m_adsInfo; }
  float TimeBetweenFullScreenAdShow() const { return m_adsInfo.TimeBetweenFullScreenAds; }
  void NoteFullScreenAdClosed();
  // From the back-ends: a rewarded advertisement has paid, or has closed.
  void PayReward();
  void RewardedClosed();
  bool HasFullScreenSpacingPassed() const;

  const AdsConfig& Config() const { return config_; }
  bool TestAds() const { return config_.m_testAds; }
  bool TagForChildDirectedTreatment() const { return config_.m_tagForChildDirectedTreatment; }
  bool UseBanner() const { return config_.m_useBanner; }
  bool UseInterstitial() const { return config_.m_useInterstitial; }
  bool UseRewarded() const { return config_.m_useRewarded; }
  bool UseRewardedInterstitial() const { return config_.m_useRewardedInterstitial; }
  bool UseAppOpenAd() const { return config_.m_useAppOpenAd; }
  float TimeBetweenAdRequests() const { return config_.m_timeBetweenAdRequests; }
  const std::string& AdmobRewardedInterstitialID() const { return m_admobRewardedInterstitialID; }
  const std::string& AdmobAppOpenAdID() const { return m_admobAppOpenAdID; }
  BannerPosition XMediatorBannerPosition() const { return config_.m_XMediatorBannerPosition; }
  const std::string& XMediatorAppKey() const { return config_.m_XMediatorAppKey; }
  const XMediatorPlacementIds& XMediatorIds() const { return config_.m_XMediatorIds; }

  static bool IsTablet();
  static void Log(std::string_view text, AdLogContext context = AdLogContext::GENERAL,
                  bool to_engine_log = true);

  // Hooks for debugging.
  void ForceLowMemoryEvent() { OnLowMemory(); }
  void ForceANR(Button* button);

 private:
  // Owns the subscriptions to the back-ends' events, so that they all end with it.
  struct Relays : Tracked {};

  void OnCreate() override;
  void Start() override;
  void OnDisable() override;

  Routine StartUp();
  void GetAdsInfoFromRemoteConfig();
  Routine InitializeBackEnds();
  void LogAdsInfo() const;
  void SubscribeRelays();
  void StoreRewardCallback(Action callback, Action keep);
  void OnLowMemory();

  Routine RequestConsentInfo();
  void OnConsentInfo(const ConsentError* error);
  void OnConsentGathered(const ConsentError* error);
  void CompleteConsentProcess();
  void LoadConsentForm(int attempt);
  void RetryConsentForm(std::string_view failed_step, const ConsentError& error, int attempt);

  void BeginPhases();
  AdPhase PhaseAt(int played_seconds) const;
  Routine CountPlayTime();
  void EnterPhase(AdPhase phase);
  Routine ResetBanner();

  AdsConfig config_;
  Action create_debugger_;
  Ref<XMediatorAdsSystem> m_XMediator;
  Ref<AdmobAdsSystem> m_AdMob;
  std::optional<Relays> relays_;
  std::string m_admobRewardedInterstitialID;
  std::string m_admobAppOpenAdID;

  RemoteConfigStructure m_adsInfo;
  bool m_adsInfoRetrieved = false;
  std::optional<AdPhase> m_currentAdPhase;
  int m_lastStoredTime = 0;
  bool m_isLowMemoryDevice = false;
  float m_lastTimeFullScreenAdShown = 0;
  BannerType m_currentBanner = BannerType::NONE;
  bool m_isBannerResetRunning = false;
  // Present but empty once its owner is gone: that reward then goes to nobody.
  std::optional<Action> m_rewardedCallback;
  std::optional<Action> m_rewardedKeep;
  // The advertisement on the screen has paid, and its callback waits for it to close.
  bool m_rewardEarned = false;

  std::shared_ptr<ConsentForm> m_consentForm;
  bool m_userUnderGDPR = false;
  bool m_isConsentFormModificationEnabled = false;
  bool m_isConsentProcessCompleted = false;
  bool m_hasLowMemoryWarning = false;
};

}  // namespace merivalo::Orvendel
