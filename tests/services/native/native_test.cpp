#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "platform/native/local_native_bridge.h"
#include "services/native/init_sdks.h"
#include "services/native/native_settings.h"
#include "services/native/system_control_orv.h"
#include "services/services_test.h"

namespace merivalo {
namespace {

using NativeTest = ServicesTest;

TEST_F(NativeTest, ForcedHangsAreCountedOnFromTheStoredCountAndSent) {
  Prefs().SetInt(SystemControlORV::PP_ANR_AMOUNT, 2);
  const FakeAnalytics& sdk = ReadyAnalytics();
  Provide<NativeBridge, LocalNativeBridge>(std::chrono::milliseconds(200));
  auto& control = Root().Add<SystemControlORV>();
  // A second control in the scene must not count or send the same hang again.
  Root().Child("Second").Add<SystemControlORV>();
  auto& button = Root().Child("Force").Add<Button>();
  Step();

  for (int hang = 0; hang < 2; ++hang) {
    // The hang is forced from inside a later frame, and the three steps leave time to notice and
    // send it. From a stored 2, the two hangs are sent as 3 and 4.
    control.Invoke(NextFrame(), [&] { control.CreateANR(&button); });
    Step(3);
  }
  EXPECT_EQ(sdk.sent, (std::vector<FakeAnalytics::Sent>{{"ANR", {{"count", "3"}}},
                                                        {"ANR", {{"count", "4"}}}}));
  EXPECT_EQ(Prefs().GetInt(SystemControlORV::PP_ANR_AMOUNT), 4);
  EXPECT_EQ(log.Count("[ANR tracker]: "), 2);
  EXPECT_FALSE(button.interactable);
}

TEST_F(NativeTest, InitialisationsFireOneAFrameFromTheLast) {
  std::string fired;
  const auto note = [&](char name) { return Action::Unowned([&fired, name] { fired += name; }); };
  // The list is worked from its end: C, then B, then a frame used up by the empty action, then A.
  // The fifth frame finds nothing left.
  Root().Add<InitSDKs>(std::vector<Action>{note('A'), {}, note('B'), note('C')});
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    fired += '|';
  }
  EXPECT_EQ(fired, "C|B||A||");
}

TEST_F(NativeTest, SharedPreferencesLastAndStayApartFromTheAppsOwn) {
  namespace shared = Orvendel::AndroidNativeSharedPreferences;
  Provide<NativeBridge, LocalNativeBridge>();
  EXPECT_EQ(shared::GetSharedPreference("Language", "none"), "none");
  shared::SetSharedPreference("Language", "Klingon");

  Restart();
  Provide<NativeBridge, LocalNativeBridge>();
  EXPECT_EQ(shared::GetSharedPreference("Language", "none"), "Klingon");
  EXPECT_FALSE(Prefs().HasKey("Language"));
}

TEST_F(NativeTest, ACallThatNoNativeMethodTakesIsLoggedAndGivesNothing) {
  Provide<NativeBridge, LocalNativeBridge>();
  EXPECT_FALSE(CallNative("Missing", "start"));
  EXPECT_FALSE(CallNative(native_class::kHangTracker, "missing"));
  // The method exists but gets one argument, the key without a value. With the unknown class and
  // the unknown method above, that makes three lines; the call below is taken and adds none.
  EXPECT_FALSE(CallNative(native_class::kSharedPreferences, "saveString", {"key alone"}));
  Orvendel::AudienceNetwork::AdSettings::SetDataProcessingOptions({"LDU"}, 1, 1000);
  EXPECT_EQ(log.Count("No native method"), 3);
  EXPECT_EQ(log.Count(R"(["LDU"] 1 1000)"), 1);
}

}  // namespace
}  // namespace merivalo
