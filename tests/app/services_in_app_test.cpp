/*
 * Runs the launched app against its services: promotions fetched over the network, the rate
 * window, the privacy notice, the data protection screen and the leaderboard. Most tests launch
 * the app more than once or act in the menu, because what one run stores decides which window the
 * next one shows. Links and reports are checked in the log and the data folder, and local servers
 * and a replaced games service stand in for what lies outside the app.
 */
#include <gmock/gmock.h>

#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "engine/resources/data_folder.h"
#include "platform/games/local_games_service.h"
#include "platform/provider.h"
#include "services/leaderboard/leaderboard.h"
#include "services/rating/rate_window_system.h"
#include "services/remote/remote_values.h"
#include "shell/leaderboard/leaderboard_window.h"
#include "shell/privacy/data_protection_scene.h"
#include "shell/root/mini_games.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace merivalo {
namespace {

using testing::HasSubstr;

// ReachMenu would close the very windows that some of these tests are about, so they arrive in the
// menu with ArriveInMenu and find the windows still open.
class ServicesInAppTest : public AppTest {
 protected:
  // Unlike ReachMenu, it closes no window of the menu.
  bool ArriveInMenu() {
    return session->DismissUntil([] { return Scenes::ActiveName() == kMenuScene; });
  }
};

// The order of the setup matters: the pictures' server gives the addresses for the values, the
// values' server gives the address for the settings, and the settings must be written before the
// launch that uses them. The list holds one promotion, a, which the Drawn panel shows, while the
// separate cross promotion b fills Featured.
TEST_F(ServicesInAppTest, RemotePromotionsReachTheCarouselOverTheNetwork) {
  const LoopbackServer pictures({{"/a.png", {OnePixelPng()}}, {"/b.png", {OnePixelPng()}}});
  const std::string values = fmt::format(
      R"({{"json_android": [{{"link": "https://example.org/a", "img": "{}", "prob": 1}}],
           "cross_promo_url_android": "https://example.org/b", "cross_promo_img_android": "{}"}})",
      pictures.Url("/a.png"), pictures.Url("/b.png"));
  const LoopbackServer remote({{"/values", {values}}});
  WriteSettings(fmt::format(R"({{"remoteValuesAddress": "{}"}})", remote.Url("/values")));
  Launch();
  ASSERT_TRUE(StepUntil(IsRemoteReady));
  ASSERT_TRUE(session->ReachMenu());

  for (const auto& [panel, name] : {std::pair{"Drawn", "a"}, std::pair{"Featured", "b"}}) {
    const Image* picture = Scenes::Find(panel)->FindDescendant("Picture")->Get<Image>();
    // The sprite takes a name ending in .png once the downloaded picture is in place, so a tap
    // before that could meet a promotion that isn't there yet.
    ASSERT_TRUE(StepUntil([&] { return picture->sprite.Name().ends_with(".png"); }));
    ASSERT_TRUE(session->Tap("Promotion"));
    EXPECT_EQ(log.Count(fmt::format("Opening link https://example.org/{}", name)), 1);
    // Both panels answer to the same Promotion button, so the carousel has to move on, and get
    // half a second for it, before the second round taps b.
    ASSERT_TRUE(session->Tap("NextPromotion"));
    session->Wait(0.5f);
  }
}

// Three launches share one data folder. The first shows the notice and leaves it unanswered, the
// second brings the rate window, which holds the notice back until it is closed, and the third
// comes after the acceptance.
TEST_F(ServicesInAppTest, ThePrivacyNoticeWaitsForTheRateWindowAndIsAskedUntilAccepted) {
  options.engine.locale = "en_GB";
  Launch();
  ASSERT_TRUE(ArriveInMenu());
  EXPECT_TRUE(session->WaitUntil([&] { return session->CanTap("Accept"); }));

  Launch();
  ASSERT_TRUE(ArriveInMenu());
  session->Wait(3);
  // Three seconds are given to a notice that would come too early; its absence right after
  // arriving would prove little.
  EXPECT_FALSE(Scenes::Find("PrivacyNotice"));
  ASSERT_TRUE(session->Tap("RateWindow/Window/Close"));
  // Reading the policy doesn't count as an answer: the notice stays open and Accept can still be
  // tapped.
  ASSERT_TRUE(session->TapWhenReady("PrivacyPolicy"));
  EXPECT_EQ(log.Count("Opening link https://example.org/merivalo/privacy"), 1);
  ASSERT_TRUE(session->Tap("Accept"));

  Launch();
  ASSERT_TRUE(ArriveInMenu());
  session->Wait(3);
  // Settings can be tapped only if no window covers it, so this also covers the notice that must
  // not return.
  EXPECT_TRUE(session->CanTap("Settings"));
}

// The language changes from English to the next one, Spanish, before the notice appears, so its
// button must take its text when it is shown and not when the app starts.
TEST_F(ServicesInAppTest, ThePrivacyNoticeSpeaksTheLanguageChosenWhileItWaited) {
  options.engine.locale = "en_GB";
  Launch();
  ASSERT_TRUE(ArriveInMenu());
  ASSERT_TRUE(session->TapWhenReady("Settings") && session->TapWhenReady("NextLanguage"));
  session->Key(Key::Back);
  ASSERT_TRUE(session->WaitUntil([&] { return session->CanTap("Accept"); }));
  EXPECT_EQ(Scenes::Find("Accept")->GetInChildren<Label>()->Text(), "Aceptar");
}

// The window is opened by hand over a running game. The three seconds leave time for a change of
// scene, which would show that the key had reached the game as well.
TEST_F(ServicesInAppTest, InAGameTheBackKeyClosesTheRateWindowAndNotTheGame) {
  ASSERT_TRUE(StartGame("TicTacToe"));
  RateWindowSystem::Instance->OpenRateWindow();
  session->Key(Key::Back);
  session->Wait(3);
  EXPECT_FALSE(RateWindowSystem::Instance->IsWindowOpen());
  EXPECT_EQ(Scenes::ActiveName(), "TicTacToe");
}

// The first launch has the banner, the second opens the rate window, and the third must lack the
// banner because the rating was stored.
TEST_F(ServicesInAppTest, RatingOpensTheStorePageIsReportedAndRetiresTheBanner) {
  ASSERT_TRUE(Launch().ReachMenu());
  EXPECT_TRUE(Scenes::Find("RateBanner"));

  Launch();
  ASSERT_TRUE(ArriveInMenu());
  ASSERT_TRUE(session->TapWhenReady("RateWindow/Window/Rate"));
  session->Wait(1);
  EXPECT_FALSE(Scenes::Find("RateWindow"));
  EXPECT_EQ(log.Count("Opening link https://example.org/store/details?id=org.example.merivalo"), 1);
  EXPECT_THAT(DataFolder::Current().Read("analytics.jsonl").value_or(""),
              HasSubstr(R"({"button_name":"rate","screen_name":"home"})"));

  ASSERT_TRUE(Launch().ReachMenu());
  EXPECT_FALSE(Scenes::Find("RateBanner"));
}

TEST_F(ServicesInAppTest, TheDataProtectionScreenStoresEitherAnswerAndMovesOn) {
  ASSERT_TRUE(Launch().ReachMenu());
  for (const auto& [button, allowed] : {std::pair{"Accept", 1}, std::pair{"Refuse", 0}}) {
    Scenes::Load(kDataProtectionScene);
    ASSERT_TRUE(session->TapWhenReady(button));
    session->Step();
    EXPECT_EQ(Scenes::ActiveName(), kMenuScene);
    EXPECT_EQ(Prefs().GetInt("LOPDStarted"), 1);
    // With -1 for an absent value, a refusal stored as 0 can be told from no answer. The second
    // round finds the 1 of the first, so the refusal must overwrite it.
    EXPECT_EQ(Prefs().GetInt("LOPDallowed", -1), allowed);
  }
}

TEST_F(ServicesInAppTest, TheLocalLeaderboardIsEmptyAndTheBackKeyClosesIt) {
  ASSERT_TRUE(Launch().ReachMenu());
  ASSERT_TRUE(session->Tap("Leaderboard"));
  session->Wait(1);
  EXPECT_TRUE(Scenes::Find("Podium"));
  session->Key(Key::Back);
  session->Wait(1);
  EXPECT_FALSE(Scenes::Find("LeaderboardWindow"));
  EXPECT_TRUE(session->CanTap("Settings"));
}

// The leaderboard is shown by the tap and again by the direct call, so rows that were added
// without clearing the earlier ones would appear twice.
TEST_F(ServicesInAppTest, ShowingTheLeaderboardTwiceListsEachScoreOnce) {
  struct WithScores : LocalGamesService {
    using LocalGamesService::LocalGamesService;
    void LoadScores(const ScoreQuery&,
                    Callback<const std::vector<LeaderboardScore>&> done) override {
      // The answer is posted to the main thread and so arrives after LoadScores has returned, as a
      // reply from a real service would.
      Engine::Current().MainThread().Post([done] { done({{"ana", 7, 310}, {"bo", 8, 295}}); });
    }
  };
  ASSERT_TRUE(Launch().ReachMenu());
  // The service is replaced before the tap, so that the window already opens on these scores.
  Provide<GamesService, WithScores>(&OpenLeaderboardWindow);
  ASSERT_TRUE(session->Tap("Leaderboard"));
  Scenes::FindComponent<Orvendel::Leaderboard::Leaderboard>()->ShowLeaderboard();
  session->Wait(1);

  std::string shown;
  for (const Label* label : Scenes::Find("Scores")->Find("Rows")->GetAllInChildren<Label>()) {
    shown += label->Text() + ' ';
  }
  // Each label is followed by a space, which gives rank, name and score in the order of the rows:
  // a doubled list would repeat "7 ana 310".
  EXPECT_EQ(shown, "7 ana 310 8 bo 295 ");
  EXPECT_FALSE(Scenes::Find("Podium"));
}

}  // namespace
}  // namespace merivalo
