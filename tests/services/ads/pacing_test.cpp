/*
 * Checks when advertisements may load and show as play time adds up. Stored play time and the
 * remote durations choose the phase, the phase decides which formats are requested, and separate
 * timers space out retries and interstitials. The tests move the clock with Run and RunTo, then
 * read the phase, the request counts of the house back-end and what Watch saw.
 */
#include <climits>

#include "services/ads/ads_test.h"

namespace merivalo::Orvendel {
namespace {

using enum AdPhase;
using AdsPacingTest = AdsTest;

int PlayedTime() { return Prefs().GetInt(AdsManager::PLAYED_TIME_PPKEY); }

// The loads that the advertising layers asked for.
int Requests(HouseAdKind kind) { return Engine::Get<HouseAds>().requests[kind]; }
int AllRequests() {
  int all = 0;
  for (const auto& [kind, count] : Engine::Get<HouseAds>().requests) all += count;
  return all;
}

TEST_F(AdsPacingTest, ANewPlayerGetsOnlyRewardedOnesUntilThePhasesMoveOn) {
  StartAds();
  // The banner is asked for in a phase that allows none. The wish is kept, and the banner comes up
  // without a second call once the next phase begins.
  Ads().ShowBanner();
  RunTo(99);
  EXPECT_EQ(Ads().CurrentAdPhase(), NO_ADS);
  EXPECT_TRUE(Ads().IsRewardedAdLoaded());
  EXPECT_TRUE(Ads().IsRewardedInterstitialAdLoaded());
  // One request for each of the two rewarded formats; nothing else is even loaded in this phase.
  EXPECT_EQ(AllRequests(), 2);

  RunTo(101);
  EXPECT_EQ(Ads().CurrentAdPhase(), HIGH_CPM);
  EXPECT_EQ(log.Count("CPM=HIGH"), 1);
  EXPECT_TRUE(BannerUp());
  EXPECT_TRUE(Ads().WillInterstitialBeShown());
  EXPECT_TRUE(Ads().IsAppOpenAdLoaded());

  RunTo(201);
  EXPECT_EQ(Ads().CurrentAdPhase(), MEDIUM_CPM);
  EXPECT_EQ(log.Count("CPM=MEDIUM"), 1);
  RunTo(350);
  EXPECT_EQ(Ads().CurrentAdPhase(), NORMAL_CPM);
  // Counting stops where the last phase begins: 100 + 100 + 100 = 300, although 350 seconds have
  // run.
  EXPECT_EQ(PlayedTime(), 300);
  EXPECT_EQ(Requests(HouseAdKind::Banner), 1);
}

TEST_F(AdsPacingTest, ARunBeginsInThePhaseOfTheStoredPlayTime) {
  struct Case {
    int played;
    std::string settings;
    AdPhase phase;
  };
  // The phases end at 100, 200 and 300 seconds by default, and a boundary belongs to the later
  // phase, so 100 is already HIGH_CPM. The device has 8 GB: a limit of 8 still counts it as
  // high-end, while 9 makes it low-end, whose first phase lasts 200 seconds, so 150 is NO_ADS.
  // INT_MAX, as play time or as a duration, must not overflow the sums.
  const Case cases[] = {
      {-50, "{}", NO_ADS},
      {100, "{}", HIGH_CPM},
      {299, "{}", MEDIUM_CPM},
      {INT_MAX, "{}", NORMAL_CPM},
      {150, R"({"RAM_Limit_GB": 8})", HIGH_CPM},
      {150, R"({"RAM_Limit_GB": 9})", NO_ADS},
      {0, R"({"TimeNoAds": 0, "TimeHighCPM": 0, "TimeMediumCPM": 0})", NORMAL_CPM},
      {150, R"({"TimeHighCPM": 2147483647})", HIGH_CPM},
  };
  for (const Case& c : cases) {
    Restart();
    ProvidePlatform();
    Prefs().SetInt(AdsManager::PLAYED_TIME_PPKEY, c.played);
    StartAds(c.settings);
    EXPECT_EQ(Ads().CurrentAdPhase(), c.phase) << c.played << " " << c.settings;
  }
  // Beginning in a phase is not a change of phase, so nothing is logged for it.
  EXPECT_EQ(log.Count("phase started"), 0);
}

TEST_F(AdsPacingTest, APhaseLastsAWholeTickOfGameTimeHoweverShort) {
  StartAds(R"({"TimeNoAds": 1, "TimeHighCPM": 0, "TimeMediumCPM": 1})");
  // Play time is game time: 30 seconds at scale 0 add nothing.
  Time::SetScale(0);
  Run(30);
  EXPECT_EQ(PlayedTime(), 0);
  Time::SetScale(1);
  // One pass moves on one phase, even through HIGH_CPM, whose length is 0. The phase is looked at
  // again only at a tick, about ten seconds apart, and moves a single step there.
  for (AdPhase phase : {HIGH_CPM, MEDIUM_CPM, NORMAL_CPM}) {
    Run(10.1f);
    EXPECT_EQ(Ads().CurrentAdPhase(), phase);
  }
}

TEST_F(AdsPacingTest, ABannerThatFailedGetsAnotherTryFiveSecondsIntoTheNextPhase) {
  // 190 stored seconds put the change to MEDIUM_CPM ten seconds into the run, so the retry is due
  // at 10 + 5 = 15.
  Prefs().SetInt(AdsManager::PLAYED_TIME_PPKEY, 190);
  House().failing_loads = {HouseAdKind::Banner};
  StartAds();
  Ads().ShowBanner();
  Step();
  // Loads would work again from here, so the second request is turned down because one was already
  // made in this phase, not because of the back-end.
  House().failing_loads.clear();
  Ads().ShowBanner();
  EXPECT_EQ(log.Count("Banner already requested"), 1);

  RunTo(12);
  Ads().ShowBanner();
  RunTo(14.9f);
  EXPECT_FALSE(BannerUp());
  RunTo(15.5f);
  EXPECT_TRUE(BannerUp());
  EXPECT_FLOAT_EQ(Ads().GetBannerHeight(), 50.f / 720);
  Ads().DestroyBanner();
  EXPECT_FALSE(BannerUp());
}

TEST_F(AdsPacingTest, FailedLoadsAreRetriedEveryFiveSeconds) {
  House().failing_loads = {HouseAdKind::Interstitial, HouseAdKind::Rewarded, HouseAdKind::AppOpen,
                           HouseAdKind::RewardedInterstitial};
  StartLoaded();
  RunTo(19);
  // Four requests by 19 seconds fit a first load at the start and retries near 5, 10 and 15. Three
  // fit a first load about five seconds in.
  EXPECT_EQ(Requests(HouseAdKind::Interstitial), 3);
  EXPECT_EQ(Requests(HouseAdKind::Rewarded), 3);
  EXPECT_EQ(Requests(HouseAdKind::AppOpen), 4);
  EXPECT_EQ(Requests(HouseAdKind::RewardedInterstitial), 4);
  House().failing_loads.clear();
  RunTo(21);
  EXPECT_TRUE(Ads().IsRewardedAdLoaded());
}

TEST_F(AdsPacingTest, AnInterstitialKeepsItsDistanceFromTheLastFullScreenOne) {
  StartLoaded();
  Ads().ShowInterstitialAd();
  EXPECT_EQ(Watch(), "Interstitial");
  EXPECT_FALSE(Ads().HasFullScreenSpacingPassed());

  // A rewarded advertisement restarts the 30-second distance: shown at 100, it blocks an
  // interstitial at 129 and lets one through at 131.
  RunTo(100);
  Ads().ShowRewarded();
  Watch();
  RunTo(129);
  EXPECT_FALSE(Ads().WillInterstitialBeShown());
  Ads().ShowInterstitialAd();
  EXPECT_EQ(Watch(), "");
  EXPECT_EQ(log.Count("Max interstitial interval has not been reached"), 1);
  RunTo(131);
  Ads().ShowInterstitialAd();
  EXPECT_EQ(Watch(), "Interstitial");
}

TEST_F(AdsPacingTest, TheAdFreeStateLastsAndLeavesOnlyRewardedOnes) {
  StartLoaded();
  Ads().ShowBanner();
  Step(2);
  ASSERT_TRUE(BannerUp());
  Ads().RemoveAds();
  EXPECT_EQ(Requests(HouseAdKind::Interstitial), 1);
  EXPECT_EQ(Requests(HouseAdKind::AppOpen), 1);

  // The first pass is the run in which the advertisements were removed, the second a run that
  // reads the stored state. The restart that ends the second pass gives a fresh back-end, so the
  // zero counts below belong to a third run.
  for (int run = 0; run < 2; ++run) {
    Ads().ShowBanner();
    Ads().ShowInterstitialAd();
    Ads().ShowAppOpenAd();
    Run(1);
    EXPECT_FALSE(BannerUp());
    EXPECT_EQ(Watch(), "");
    Ads().ShowRewarded();
    EXPECT_EQ(Watch(), "Rewarded");
    Restart();
    ProvidePlatform();
    StartLoaded();
  }
  EXPECT_EQ(Requests(HouseAdKind::Interstitial), 0) << "none in a run that begins ad-free";
  EXPECT_EQ(Requests(HouseAdKind::AppOpen), 0);
}

TEST_F(AdsPacingTest, TheFrontDropsTheFirstInterstitialOfARun) {
  StartLoaded();
  for (const char* shown : {"", "Interstitial"}) {
    Central().ShowInterstitial(true);
    EXPECT_EQ(Watch(), shown);
  }
}

TEST_F(AdsPacingTest, InterstitialsThatWereOffComeBackAfterAGameAndAMinute) {
  central_settings._showInterstitials = false;
  StartLoaded();
  // Neither this call nor the one at 59 seconds may be saved up: the Watch below finds nothing. A
  // game checked and a full minute are both in place before the one at 61.
  Central().ShowInterstitial();
  Central().GameCheck();
  RunTo(59);
  Central().ShowInterstitial();
  EXPECT_EQ(Watch(), "");
  RunTo(61);
  Central().ShowInterstitial();
  EXPECT_EQ(Watch(), "Interstitial");
}

}  // namespace
}  // namespace merivalo::Orvendel
