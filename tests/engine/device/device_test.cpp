/*
 * Checks what the device reports about language, country, density and safe area, and which links
 * it agrees to open. Locale and screen size are handed to Restart, so the results don't depend on
 * the machine.
 */
#include "engine/device/device.h"

#include "support/engine_test.h"

namespace merivalo {
namespace {

using namespace std::string_literals;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheLocaleGivesLanguageAndCountry) {
  // An empty locale counts as American English. A region in digits gives no country, and an
  // unknown language still keeps its country.
  const struct {
    const char *locale, *language, *country;
  } cases[] = {
      {"", "English", "US"},          {"pt_BR.UTF-8", "Portuguese", "BR"},
      {"de_AT@euro", "German", "AT"}, {"id-ID", "Indonesian", "ID"},
      {"ru", "Russian", ""},          {"es_419", "Spanish", ""},
      {"C.UTF-8", "Unknown", ""},     {"fry_NL", "Unknown", "NL"},
      {"fr_", "French", ""},
  };
  for (const auto& [locale, language, country] : cases) {
    Restart({.locale = locale});
    EXPECT_EQ(Device::Language(), language) << locale;
    EXPECT_EQ(Device::Country(), country) << locale;
  }
}

TEST_F(DeviceTest, DpiAndSafeAreaFollowTheCanvasInAWideWindow) {
  Restart({.screen_size = {1000, 960}});
  // 960 pixels show 480 units, so the scale is 2 and the density 2 * 160. The canvas takes 720
  // pixels of the width, which leaves 140 on each side.
  EXPECT_EQ(Device::Dpi(), 320);
  EXPECT_EQ(Device::SafeArea(), (Rect{{140, 0}, {860, 960}}));
}

TEST_F(DeviceTest, OnlyWebLinksAreOpened) {
  EXPECT_TRUE(Device::OpenLink("https://example.org/a?b=c&d#e"));
  EXPECT_TRUE(Device::OpenLink("HTTP://example.org"));
  // These are string objects because a plain literal would end at the embedded zero byte and hide
  // it from the check.
  for (const std::string& link :
       {""s, "https://"s, "http:///etc/passwd"s, "file:///etc/passwd"s, "javascript:alert(1)"s,
        "--help"s, "example.org/https://"s, "https://a.test/ --flag"s, "https://a.test/\nb"s,
        "https://a.test\0.b"s}) {
    EXPECT_FALSE(Device::OpenLink(link)) << link;
  }
  EXPECT_EQ(log.Count("Opening link"), 2);
  EXPECT_EQ(log.Count("Refusing"), 10);
}

}  // namespace
}  // namespace merivalo
