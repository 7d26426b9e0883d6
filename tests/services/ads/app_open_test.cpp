/*
 * Plays launches and returns against house advertisements to pin down when an app-open one appears
 * and when the app behind it may start. A launch case goes from Relaunch through StartLoaded to
 * Check, then lets time pass while it watches the overlay and the tally of releases.
 */
#include "engine/core/calendar.h"
#include "services/ads/ads_test.h"
#include "services/ads/app_open_ad_loading.h"

namespace merivalo::Orvendel {
namespace {

class AppOpenTest : public AdsTest {
 protected:
  // Begins the launch's check, and returns its overlay.
  Object& Check() {
    // The tally outlives a launch, so it is zeroed here to make a count of 1 mean once in this
    // launch.
    released.count = 0;
    Object& overlay = Root().Child("Overlay");
    Root().Add<AppOpenAdLoading>(
        AppOpenAdLoading::Parts{.overlay = overlay, .m_InitApp = released.Call()});
    Step();
    return overlay;
  }

  void Relaunch() {
    Restart();
    ProvidePlatform();
  }

  Tally released;
};

TEST_F(AppOpenTest, ShowsOnAReturnUnlessTheAppSentThePlayerAway) {
  StartLoaded();
  LeaveAndReturn();
  EXPECT_EQ(Watch(), "") << "the first resume counts as the launch";

  Ads().ShowInterstitialAd();
  Step();
  LeaveAndReturn();
  EXPECT_EQ(Watch(), "Interstitial");
  EXPECT_EQ(Watch(), "");

  Central().PauseInternally();
  LeaveAndReturn();
  EXPECT_EQ(Watch(), "");
  EXPECT_EQ(log.Count("App paused internally/intentionally"), 2);

  LeaveAndReturn();
  EXPECT_EQ(Watch(), "AppOpen");
  Run(6);
  EXPECT_EQ(Watch(), "") << "its own close is no return";
  EXPECT_TRUE(Ads().IsAppOpenAdLoaded());
}

TEST_F(AppOpenTest, ExpiresAfterFourHoursAndIsReplaced) {
  StartLoaded();
  // After 239 minutes the advertisement is still usable; the extra minute below makes 240, four
  // hours. The show that then fails brings in a new one within a step.
  SetCalendar(CalendarNow() + std::chrono::minutes(239));
  EXPECT_TRUE(Ads().IsAppOpenAdLoaded());
  SetCalendar(CalendarNow() + std::chrono::minutes(1));
  Ads().ShowAppOpenAd();
  EXPECT_EQ(Watch(), "");
  Step();
  EXPECT_TRUE(Ads().IsAppOpenAdLoaded());
}

TEST_F(AppOpenTest, LaunchesAreDueByTheFrequency) {
  // A frequency of 2 opens one on launches 2 and 4, -1 on all four, 0 on none, so the launch count
  // has to survive Relaunch.
  for (const auto& [frequency, pattern] : {std::pair{2, "-A-A"}, {-1, "AAAA"}, {0, "----"}}) {
    config.m_appOpenAdFrequency = frequency;
    std::string seen;
    for (int launch = 0; launch < 4; ++launch) {
      Relaunch();
      StartLoaded();
      const Object& overlay = Check();
      Run(1.5f);
      EXPECT_TRUE(overlay.Active());
      Run(0.3f);
      EXPECT_EQ(released.count, 0);
      seen += Watch(10) == "AppOpen" ? 'A' : '-';
      Run(0.3f);
      EXPECT_FALSE(overlay.Active());
      Run(3);
      EXPECT_EQ(released.count, 1);
    }
    EXPECT_EQ(seen, pattern);
  }

  // Check zeroes the tally and runs one step, so the 1 below means that the app was released
  // within that step, without a wait.
  EXPECT_FALSE(Check().Active()) << "a second check in the same run";
  EXPECT_EQ(released.count, 1);
}

TEST_F(AppOpenTest, OneThatLoadsDuringTheWaitIsShownAtOnce) {
  config.m_appOpenAdFrequency = -1;
  Prefs().SetInt(AdsManager::PLAYED_TIME_PPKEY, kLongPlayed);
  ProvideRemote();
  CreateManager();
  Check();
  Step(10);
  EXPECT_EQ(Watch(), "AppOpen");
  EXPECT_EQ(released.count, 1);
}

TEST_F(AppOpenTest, TheAppStartsOnceWhenNothingOpens) {
  config.m_appOpenAdFrequency = -1;
  // RemoveAds stands last because the ad-free state survives a restart and would spoil the
  // launches after it.
  const std::function<void()> mishaps[] = {
      [] { House().failing_shows = {HouseAdKind::AppOpen}; },
      [] { Ads().SetAppPausedInternally(); },
      [] { Ads().RemoveAds(); },
  };
  for (const auto& mishap : mishaps) {
    Relaunch();
    StartLoaded();
    mishap();
    const Object& overlay = Check();
    Run(3.2f);
    EXPECT_FALSE(overlay.Active());
    EXPECT_EQ(released.count, 1);

    House().failing_shows.clear();
    Run(6);
    Ads().ShowAppOpenAd();
    Watch();
    EXPECT_EQ(released.count, 1);
  }
}

}  // namespace
}  // namespace merivalo::Orvendel
