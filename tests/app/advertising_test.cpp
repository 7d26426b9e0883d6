/*
 * Plays through the advertising as a user would: rewarded undo and doubling, banners and
 * interstitials, the app-open advertisement at launch, and consent. The tests act mostly by taps
 * and waits, and judge by the open scenes, the log, the board and the crowns held. Many waits and
 * amounts lie close to either side of a limit, so a change to the advertising's timing or
 * thresholds has to be matched here.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "games/tic_tac_toe/board_view.h"
#include "games/tic_tac_toe/controller.h"
#include "services/ads/ads_manager.h"
#include "shell/root/crown_store.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

using Orvendel::AdsManager;
using tic_tac_toe::Mark;
using tic_tac_toe::TTT_GameManager;

constexpr char kGame[] = "TicTacToe";
// Closing after this time earns the reward; closing after kHalfAnAd does not.
constexpr float kWholeAd = 5.1f;
constexpr float kHalfAnAd = 2.5f;

// The advertising as a player meets it, in tic-tac-toe.
class AdvertisingTest : public AppTest {
 protected:
  void LaunchPastThePhases() {
    Launch();
    // With 300 seconds stored as played, a test need not wait for the interruptions to begin.
    Prefs().SetInt(AdsManager::PLAYED_TIME_PPKEY, 300);
  }

  static bool Showing(std::string_view name) { return Scenes::Find(name) != nullptr; }

  void WatchRewarded(std::string_view button, float seconds) {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(session->TapWhenReady(button));
    session->Wait(seconds);
    ASSERT_TRUE(session->Tap("Rewarded/Close"));
    session->Step();
  }

  static int MarksOnBoard() {
    return 9 - std::ranges::count(TTT_GameManager::Instance->View().Marks(), Mark::Empty);
  }

  // Marks the first free cell, and waits for the answer.
  void PlayATurn() {
    const auto& board = TTT_GameManager::Instance->View();
    const auto marks = board.Marks();
    // The board must have a free cell, or the index would be 9, one past the last.
    session->Tap(board.At(std::ranges::find(marks, Mark::Empty) - marks.begin()).object());
    session->Wait(1.2f);
  }

  // Goes to the menu and back, and says whether an interstitial came up on the way.
  bool RoundTripShowsInterstitial() {
    // The log still holds earlier shows, so only a rise in the count tells of a new one.
    const int before = log.Count("[Interstitial.OnShowEvent]");
    EXPECT_TRUE(session->Open("Menu") && StartGame(kGame));
    return log.Count("[Interstitial.OnShowEvent]") > before;
  }
};

// A turn leaves two marks, the player's and the answer, and an undo takes both back. The first is
// free; the second leaves the two marks after half an advertisement and clears them after a whole
// one.
TEST_F(AdvertisingTest, TheSecondUndoTakesAWholeAdvertisement) {
  ASSERT_TRUE(StartGame(kGame));
  PlayATurn();
  ASSERT_TRUE(session->TapWhenReady("Undo"));
  EXPECT_FALSE(Showing("Rewarded"));
  EXPECT_EQ(MarksOnBoard(), 0);

  PlayATurn();
  WatchRewarded("Undo", kHalfAnAd);
  EXPECT_EQ(MarksOnBoard(), 2);
  WatchRewarded("Undo", kWholeAd);
  EXPECT_EQ(MarksOnBoard(), 0);
}

TEST_F(AdvertisingTest, DoublingTheCrownsTakesAWholeAdvertisement) {
  ASSERT_TRUE(StartGame(kGame));
  const int before = CrownsHeld();
  // Nine cells allow the first player at most five turns, and a game that is decided sooner ends
  // the loop.
  for (int turn = 0; turn < 5 && TTT_GameManager::Instance->GameState(); ++turn) PlayATurn();
  session->Wait(8);
  const int paid = CrownsHeld() - before;
  ASSERT_GT(paid, 0);

  WatchRewarded("Double", kHalfAnAd);
  // The wait gives a payment that must not come the time to show itself. If the game paid 10, the
  // player still has 10 more than before here, and 20 more after the whole advertisement.
  session->Wait(8);
  EXPECT_EQ(CrownsHeld(), before + paid);

  WatchRewarded("Double", kWholeAd);
  session->Wait(12);
  EXPECT_EQ(CrownsHeld(), before + 2 * paid);
}

TEST_F(AdvertisingTest, ATapOnThePosterClosesOnlyOnceTheRewardIsSafe) {
  ASSERT_TRUE(Launch().ReachMenu());
  int rewards = 0;
  AdsManager::Instance->ShowRewarded({AdsManager::Instance.Get(), [&rewards] { ++rewards; }});
  // The first tap counts as a click but must leave the advertisement open, or the later tap would
  // find no poster. The tap after 5.1 s closes it, which makes two clicks and one reward.
  ASSERT_TRUE(session->TapWhenReady("Poster"));
  session->Wait(kWholeAd);
  ASSERT_TRUE(session->Tap("Poster"));
  session->Step();
  EXPECT_FALSE(Showing("Rewarded"));
  EXPECT_EQ(log.Count("[Rewarded.OnClickedEvent]"), 2);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisingTest, InterruptionsBeginAfterAHundredSecondsAndKeepTheirDistance) {
  ASSERT_TRUE(StartGame(kGame));
  EXPECT_FALSE(RoundTripShowsInterstitial());
  // Subtracting the clock makes this end at 99 s, however long the steps above took. The banner
  // must be absent then and present 4 s later, which brackets the hundred seconds.
  session->Wait(99 - Time::Now());
  EXPECT_FALSE(Showing("Banner"));
  session->Wait(4);
  EXPECT_TRUE(Showing("Banner"));

  EXPECT_TRUE(RoundTripShowsInterstitial());
  // A trip straight after an interstitial shows none; 30 s later one may come again.
  EXPECT_FALSE(RoundTripShowsInterstitial());
  session->Wait(30);
  EXPECT_TRUE(RoundTripShowsInterstitial());
}

TEST_F(AdvertisingTest, FiveHundredAndFiftyFiveCrownsLeaveOnlyRewardedOnes) {
  LaunchPastThePhases();
  ASSERT_TRUE(session->ReachMenu());
  // Tops the player up to exactly 554, whatever was held, so that the single crown added below
  // reaches 555.
  AddCrowns(554 - CrownsHeld());
  ASSERT_TRUE(StartGame(kGame));
  EXPECT_TRUE(RoundTripShowsInterstitial());
  EXPECT_TRUE(Showing("Banner"));

  AddCrowns(1);
  for (int trip = 0; trip < 2; ++trip) {
    ASSERT_TRUE(session->Open("Menu") && StartGame(kGame));
    // The pause is longer than the 30 s after which the test above sees another interstitial, so
    // the distance between two cannot be what keeps the next one away.
    session->Wait(31);
  }
  EXPECT_FALSE(RoundTripShowsInterstitial());
  EXPECT_FALSE(Showing("Banner"));
  EXPECT_TRUE(AdsManager::Instance->IsRewardedAdLoaded());
}

TEST_F(AdvertisingTest, EverySecondLaunchHoldsTheSplashForAnAppOpenAdvertisement) {
  LaunchPastThePhases();
  ASSERT_TRUE(session->ReachMenu());
  EXPECT_EQ(log.Count("Showing AppOpenAd"), 0);

  Launch();
  ASSERT_TRUE(session->WaitUntil([] { return Showing("AppOpen"); }));
  // The splash alone would leave after 2.5 s and its exit of 1 s, so still being there after 20 s
  // shows that it is held.
  session->Wait(20);
  EXPECT_EQ(Scenes::ActiveName(), "SplashMerivalo");
  ASSERT_TRUE(session->Tap("AppOpen/Close"));
  EXPECT_TRUE(session->ReachMenu());
}

TEST_F(AdvertisingTest, RequiredConsentIsAskedOnceAndCanBeChangedInTheSettings) {
  WriteSettings(R"({"consentRequired": true})");
  ASSERT_TRUE(Launch().TapWhenReady("ConsentForm/Window/Decline"));
  ASSERT_TRUE(session->ReachMenu() && session->Settle());
  EXPECT_FALSE(AdsManager::Instance->IsSDKInitialized());

  ASSERT_TRUE(session->TapWhenReady("Settings") && session->TapWhenReady("PrivacyOptions"));
  ASSERT_TRUE(session->TapWhenReady("ConsentForm/Window/Accept"));

  // A second launch shows that the changed answer was stored: the form stays away and
  // advertisements load.
  Launch().Wait(7);
  EXPECT_FALSE(Showing("ConsentForm"));
  EXPECT_TRUE(AdsManager::Instance->IsRewardedAdLoaded());
}

}  // namespace
}  // namespace merivalo
