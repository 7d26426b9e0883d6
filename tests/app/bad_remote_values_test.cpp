/*
 * Gives the app bad remote values, one key at a time, and checks that the fault is logged and the
 * menu still works. Each key goes through four launches: with an empty value, with broken JSON,
 * and with the two bad values from its row in the table.
 */
#include "engine/resources/json.h"
#include "services/remote/remote_values.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace merivalo {
namespace {

struct RemoteKey {
  std::string name;
  std::string wrong_type;
  std::string out_of_range;
  // What the log must say of a text that is not JSON, and of the two above.
  std::array<std::string, 3> complaints;
};

// GoogleTest builds the test's name from this output, so names must be unique and hold only
// letters, digits and underscores.
void PrintTo(const RemoteKey& key, std::ostream* out) { *out << key.name; }

// A complaint needs to be only a part of the logged line. For OrdenJuegosMenu, 500 line breaks
// come before the bad name, which puts it in position 500 counted from 0.
const RemoteKey kKeys[] = {
    {"gameplay_values",
     R"({"crownLock_Tute": "many"})",
     R"({"crownLock_Tute": -5, "crownRewardedValues": [1e30]})",
     {"gameplay_values is not valid JSON", "not a valid record", "not a valid record"}},
    {"AdSettings",
     R"({"TimeNoAds": []})",
     R"({"TimeNoAds": -5, "TimeBetweenFullScreenAds": 1e30})",
     {"AdSettings is not valid JSON", "field \"TimeNoAds\"", "is negative"}},
    {"popups",
     R"({"listaPopUps": [{"id_popup": 3}]})",
     R"({"listaPopUps": [{"id_popup": "rate", "condiciones": [{"numero_sesion": 1e30}]}]})",
     {"pop-up rules is not valid JSON", "field \"id_popup\"", "field \"numero_sesion\""}},
    {"OrdenJuegosMenu",
     "[1, 2]",
     std::string(500, '\n') + "game_of_nothing",
     {"names no game", "names no game", "names no game in position 500"}},
    {"json_android",
     R"({"prob": 1})",
     R"([{"prob": -7}])",
     {"promotions is not valid JSON", "not a valid list", "total weight of -7"}},
    {"cross_promo_img_android",
     "[1, 2]",
     "http://127.0.0.1:99999/a.png",
     {"Cannot download", "Cannot download", "Cannot download"}},
    {"cross_promo_url_android",
     "[1, 2]",
     "file:///etc/hostname",
     {"no web address", "no web address", "no web address"}},
};

class BadRemoteValueTest : public AppTest, public testing::WithParamInterface<RemoteKey> {
 protected:
  void ExpectWorkingMenu(const std::string& value, const std::string& complaint) {
    SCOPED_TRACE(value);
    // The promotion's two keys count only together.
    const LoopbackServer server({{"/a.png", {OnePixelPng()}}});
    Json values{{"cross_promo_img_android", server.Url("/a.png")},
                {"cross_promo_url_android", "https://example.org/a"}};
    // This replaces one of the good values when a promotion key is under test, so its partner
    // stays valid and the complaint concerns the bad one.
    values[GetParam().name] = value;
    WriteRemote(ToText(values));
    // The log keeps lines from earlier launches, and gameplay_values expects "not a valid record"
    // twice, so only a rise in the count proves a new complaint.
    const int before = log.Count(complaint);

    ASSERT_TRUE(Launch().ReachMenu());
    EXPECT_TRUE(IsRemoteReady());
    // The complaint may come after the menu has appeared, as with a download that fails, so the
    // app is stepped until it does.
    EXPECT_TRUE(StepUntil([&] { return log.Count(complaint) > before; })) << complaint;
    // Opening and closing a window shows that the menu answers to taps and is not merely visible.
    ASSERT_TRUE(session->Tap("Leaderboard"));
    EXPECT_TRUE(session->TapWhenReady("LeaderboardWindow/Window/Close"));
  }
};

TEST_P(BadRemoteValueTest, IsLoggedAndTheMenuWorks) {
  const RemoteKey& key = GetParam();
  ExpectWorkingMenu("", '"' + key.name + "\" is empty");
  ExpectWorkingMenu("{oops", key.complaints[0]);
  ExpectWorkingMenu(key.wrong_type, key.complaints[1]);
  ExpectWorkingMenu(key.out_of_range, key.complaints[2]);
}

INSTANTIATE_TEST_SUITE_P(EachKey, BadRemoteValueTest, testing::ValuesIn(kKeys),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace merivalo
