#pragma once

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "platform/ads/house_ads.h"
#include "platform/consent/local_consent.h"
#include "services/ads/ads_central.h"
#include "services/ads/ads_manager.h"
#include "services/services_test.h"

namespace merivalo::Orvendel {

// Counts how often it is called.
struct Tally : Tracked {
  Action Call() {
    return {this, [this] { ++count; }};
  }

  int count = 0;
};

// The advertising services over house advertisements that have no look, on a bare engine.
class AdsTest : public ServicesTest {
 protected:
  static constexpr int kLongPlayed = 1000;

  AdsTest() { ProvidePlatform(); }

  static void ProvidePlatform() {
    Provide<AdMediation, LocalAdMediation>();
    Provide<AdNetwork, LocalAdNetwork>();
    Provide<Consent, LocalConsent>(false);
  }

  // With `ad_settings` as the remote record, fetched at once.
  void ProvideRemote(const std::string& ad_settings = "{}") {
    StartRemote(R"({"AdSettings": )" + ad_settings + "}");
  }

  void CreateManager() {
    Object& object = Root().Child("Advertising");
    object.Add<AdsManager>(config);
    object.Add<AdsCentral>(central_settings);
  }

  // Runs until both back-ends have started, if they are going to.
  void StartAds(const std::string& ad_settings = "{}") {
    ProvideRemote(ad_settings);
    CreateManager();
    Step(10);
  }

  // For a player who is past all phases, until every format is loaded.
  void StartLoaded() {
    Prefs().SetInt(AdsManager::PLAYED_TIME_PPKEY, kLongPlayed);
    StartAds();
    RunTo(5.5f);
  }

  void RunTo(float game_time) { Run(game_time - Time::Now()); }

  // Watches the advertisement that was asked for and closes it. Returns its name, or "" for none.
  std::string Watch(float seconds = 0) {
    Step();
    const Object* modal = engine->Modal();
    if (!modal) return {};
    const std::string name = modal->name;
    Run(seconds);
    modal->Get<HouseAdScreen>()->Close();
    Step();
    return name;
  }
  std::string WatchToTheEnd() { return Watch(HouseAdScreen::kRewardSeconds + 0.1f); }

  void LeaveAndReturn() {
    engine->SetAppPaused(true);
    engine->SetAppPaused(false);
  }

  static AdsManager& Ads() { return *AdsManager::Instance; }
  static AdsCentral& Central() { return *AdsCentral::instance; }
  static HouseAds& House() { return Engine::Get<HouseAds>(); }
  static bool BannerUp() { return Scenes::Find("Banner") != nullptr; }

  AdsConfig config{.m_useBanner = true,
                   .m_useInterstitial = true,
                   .m_useRewarded = true,
                   .m_useRewardedInterstitial = true,
                   .m_useAppOpenAd = true};
  AdsCentral::Settings central_settings;
};

}  // namespace merivalo::Orvendel
