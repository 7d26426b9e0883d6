/*
 * Covers the small parts around the ad manager: revenue forwarding, the low-memory event, the
 * on-screen log, the safe-area panel and the place of a native advertisement in a menu. The cases
 * share nothing but the fixture; each adds its component to the scene, triggers it and reads the
 * result from the log, the analytics fake or the object itself.
 */
#include "engine/core/camera.h"
#include "engine/device/device.h"
#include "engine/render/label.h"
#include "platform/attribution/local_attribution.h"
#include "services/ads/ads_debugger.h"
#include "services/ads/ads_test.h"
#include "services/ads/native_ad.h"
#include "services/ads/safe_area_resizer.h"
#include "services/ads/singular_ad_impression_tracker.h"

namespace merivalo::Orvendel {
namespace {

using AdsCompanionsTest = AdsTest;

TEST_F(AdsCompanionsTest, EveryImpressionIsForwardedOnce) {
  Provide<Attribution, LocalAttribution>();
  config.m_XMediatorIds.m_rewardedId = " prize ";
  Root().Add<SingularAdImpressionTracker>();
  // With two trackers in the scene, the three paid events below must still give three lines, not
  // six.
  Root().Add<SingularAdImpressionTracker>();
  StartLoaded();
  Ads().ShowRewarded();
  Watch();
  Ads().ShowRewardedInterstitial();
  Watch();
  // Amounts come in millionths: 1500 is 0.0015, and the longer figure expected below is the
  // nearest float to it, printed as a double.
  AdsManager::OnPaidEvent_Admob({1500, "EUR"}, "adapter");

  EXPECT_EQ(log.Count("ad_revenue"), 3);
  EXPECT_EQ(log.Count("platform=XMediator revenue=0 currency=USD unit=prize network=house"), 1);
  EXPECT_EQ(log.Count("platform=Admob revenue=0 currency=USD unit= network=house"), 1);
  EXPECT_EQ(log.Count("revenue=0.001500000013038516 currency=EUR unit= network=adapter"), 1);
}

TEST_F(AdsCompanionsTest, LowMemoryIsReportedOnceAnalyticsExistsAndOnlyOnce) {
  CreateManager();
  Step();
  // This one comes before analytics exists. It is not sent, and it must not use up the single
  // report either.
  Device::LowMemory()();
  const FakeAnalytics& analytics = ReadyAnalytics();
  Device::LowMemory()();
  Device::LowMemory()();
  const FakeAnalytics::Sent expected{
      "low_memory", {{"memory", "8"}, {"model", Device::Model()}, {"action", "none"}}};
  EXPECT_EQ(analytics.sent, std::vector{expected});
}

TEST_F(AdsCompanionsTest, TheOnScreenLogStampsAndColoursEachLine) {
  auto& label = Root().Child("Log").Add<Label>("old");
  label.object().Add<AdsDebugger>(label);
  // 65.5 seconds are stamped 00:01:05, with the fraction dropped. Whole days go too: of 24 * 3600
  // + 3725 seconds, 3725 remain, which is 01:02:05.
  Run(65.5f);
  AdsManager::Log("hello", AdLogContext::BANNER, false);
  EXPECT_EQ(label.Text(), "Merivalo " + Device::AppVersion() +
                              "\n<color=white>[00:01:05] </color><color=#00FFFF>hello</color>\n");
  EXPECT_EQ(log.Count("hello"), 0);
  EXPECT_EQ(AdsDebugger::GetTimeString(24 * 3600 + 3725), "01:02:05");
}

TEST_F(AdsCompanionsTest, ThePanelFollowsTheSafeArea) {
  Object& panel = Root().Child("Panel");
  panel.Add<SafeAreaResizer>();
  EXPECT_EQ(panel.anchor_min, Vec2(0, 0));
  Camera::SetScreenSize({1200, 800});
  Step();
  EXPECT_EQ(panel.anchor_min, Vec2(0.25f, 0));
  EXPECT_EQ(panel.anchor_max, Vec2(0.75f, 1));
}

TEST_F(AdsCompanionsTest, TheRemoteOrderPlacesANativeAdvertisementBeforeTheDesigners) {
  // Five tiles take indices 0 to 4, so the element starts at 5. An order of -1 leaves it there, 1
  // moves it to index 1, and a remote 3 wins over the 1 given in the scene.
  const auto place = [](int menu_order) {
    Object& menu = Root().Child("Menu");
    for (int i = 0; i < 5; ++i) menu.Child("Tile");
    Object& element = menu.Child("Native");
    auto& display = element.Add<NativeAdDisplay>();
    element.Add<NativeAdRemoteMenuOrder>(display, element, menu_order);
    display.OnNativeAdInitialized();
    return element.SiblingIndex();
  };
  EXPECT_EQ(place(-1), 5);
  EXPECT_EQ(place(1), 1);
  StartAds(R"({"NativeAdOrder": 3})");
  EXPECT_EQ(place(1), 3);
}

}  // namespace
}  // namespace merivalo::Orvendel
