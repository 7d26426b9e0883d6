/*
 * Follows a reward from the request to its payment, and the buttons that offer one. A request
 * carries an action for after the close and, optionally, one for the moment the reward is earned;
 * Tally counts the calls of both. Between shows the tests wait with AwaitNext, since a new
 * advertisement is not loaded at once.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "services/ads/ads_test.h"
#include "services/ads/rewarded_buttons.h"

namespace merivalo::Orvendel {
namespace {

class RewardedTest : public AdsTest {
 protected:
  // The next one is loaded about five seconds after the last; a shorter wait would find none
  // ready.
  void AwaitNext() { Run(5.2f); }
};

TEST_F(RewardedTest, PaysOnlyForOneWatchedToItsEnd) {
  StartLoaded();
  Tally reward;
  Central().ShowRewarded(reward.Call());
  EXPECT_FALSE(Central().IsRewardedReady());
  // Closed after two seconds, before the reward is earned.
  EXPECT_EQ(Watch(2), "Rewarded");

  AwaitNext();
  House().failing_shows = {HouseAdKind::Rewarded};
  // The claim of a show that fails must be forgotten. Were it kept, the full watch below would
  // bring the tally to 2.
  Central().ShowRewarded(reward.Call());
  EXPECT_EQ(WatchToTheEnd(), "");
  EXPECT_EQ(reward.count, 0);

  AwaitNext();
  House().failing_shows.clear();
  Central().ShowRewarded(reward.Call());
  WatchToTheEnd();
  EXPECT_EQ(reward.count, 1);
  Step();
  EXPECT_FALSE(Central().IsRewardedReady());
  AwaitNext();
  EXPECT_TRUE(Central().IsRewardedReady());
}

TEST_F(RewardedTest, ARewardGoesToTheLatestRequestAlone) {
  StartLoaded();
  Tally replaced, front, direct;
  Central().ShowRewarded(replaced.Call());
  // The second request comes before the first is watched and takes its place, so a single reward
  // is paid, to front.
  Central().ShowRewarded(front.Call());
  WatchToTheEnd();
  Ads().ShowRewardedInterstitial(direct.Call());
  EXPECT_EQ(WatchToTheEnd(), "RewardedInterstitial");

  // Nor does the front's older action get a reward whose own claimant has gone.
  AwaitNext();
  // The temporary Tally dies at the end of this statement, so the claimant is gone before the
  // reward arrives.
  Ads().ShowRewarded(Tally().Call());
  EXPECT_EQ(WatchToTheEnd(), "Rewarded");

  EXPECT_EQ(replaced.count, 0);
  EXPECT_EQ(front.count, 1);
  EXPECT_EQ(direct.count, 1);
}

// What a reward pays is stored as the advertisement says that it is earned, not when it closes.
TEST_F(RewardedTest, WhatARewardKeepsRunsAsItIsEarnedAndItsActionOnceItCloses) {
  StartLoaded();
  for (const char* format : {"Rewarded", "RewardedInterstitial"}) {
    SCOPED_TRACE(format);
    Tally kept, reward;
    // Compared as a string_view because format is a bare pointer, and comparing pointers would not
    // compare the text.
    if (format == std::string_view("Rewarded")) {
      Ads().ShowRewarded(reward.Call(), kept.Call());
    } else {
      Ads().ShowRewardedInterstitial(reward.Call(), kept.Call());
    }
    Step();
    ASSERT_NE(engine->Modal(), nullptr);
    Run(HouseAdScreen::kRewardSeconds + 0.1f);
    EXPECT_EQ(kept.count, 1);
    EXPECT_EQ(reward.count, 0);
    // Staying on after the reward is earned must not run the first action again.
    Run(3);
    EXPECT_EQ(kept.count, 1);
    EXPECT_EQ(Watch(), format);
    EXPECT_EQ(kept.count, 1);
    EXPECT_EQ(reward.count, 1);
    AwaitNext();
  }

  // Closed early, it keeps nothing.
  Tally kept, reward;
  Ads().ShowRewarded(reward.Call(), kept.Call());
  Watch(2);
  EXPECT_EQ(kept.count + reward.count, 0);
}

TEST_F(RewardedTest, ARewardActionMayReplaceItself) {
  StartLoaded();
  Tally owner;
  std::string paid;
  // The action asks for another advertisement while it is itself running, which replaces the
  // stored action. It then reads its own capture; 100 characters are too many for a string's
  // inline buffer, so an action destroyed too early would show up as a read of freed memory.
  Ads().ShowRewarded({&owner, [&paid, prize = std::string(100, 'x')] {
                        Ads().ShowRewarded();
                        paid = prize;
                      }});
  WatchToTheEnd();
  EXPECT_EQ(paid, std::string(100, 'x'));
}

TEST_F(RewardedTest, ButtonsComeToLifeWhenOneIsLoaded) {
  StartAds();
  Object& dimmed = Root().Child("Dimmed");
  const auto& button = dimmed.Add<Button>();
  dimmed.Add<Ctrl_VisibleSiRewarded>();
  const auto add_conditional = []() -> CanvasGroup& {
    auto& group = Root().Child("Conditional").Add<CanvasGroup>(0);
    group.object().Add<RewardedButtonConditional>(group);
    return group;
  };
  // With 2 stored the group appears once an advertisement is loaded; with 3, further down, it
  // stays hidden although one is ready.
  Prefs().SetInt("RetosSuperados", 2);
  const CanvasGroup& early_in_the_day = add_conditional();
  RunTo(4);
  EXPECT_FALSE(button.interactable);
  // The test adds no CanvasGroup to this object, so one has to come with the components.
  EXPECT_FLOAT_EQ(dimmed.Get<CanvasGroup>()->alpha, 0.4f);
  EXPECT_EQ(early_in_the_day.alpha, 0);

  RunTo(6);
  EXPECT_TRUE(button.interactable);
  EXPECT_EQ(dimmed.Get<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(early_in_the_day.alpha, 1);

  Prefs().SetInt("RetosSuperados", 3);
  const CanvasGroup& late_in_the_day = add_conditional();
  Run(1);
  EXPECT_EQ(late_in_the_day.alpha, 0);
}

}  // namespace
}  // namespace merivalo::Orvendel
