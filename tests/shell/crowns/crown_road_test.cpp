/*
 * Plays visits to the menu with chosen crown totals and checks which panels come up: the crown
 * road, the announcement of a newly reached game and the offer of crowns for an advertisement.
 * Crowns are stored first, then VisitMenu brings up the menu, and simulated seconds pass before
 * the panels are examined. The CrownGoalAchieved flags link the visits, since a goal once flagged
 * is not celebrated again. The offer lies beneath the road, so its tests hide the road before they
 * look for it.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/draw_order.h"
#include "platform/ads/house_ad_screen.h"
#include "shell/crowns/crown_pop_up.h"
#include "shell/crowns/game_unlocked_pop_up.h"
#include "shell/crowns/pop_up_rewarded_crown.h"
#include "support/meta_test.h"

namespace merivalo {
namespace {

using enum MiniGames;

// Snakes and ladders costs 45 crowns, ludo 90 and four in a row 120.
class CrownRoad : public MetaTest {
 protected:
  // The list is not in order of cost, but the goals are numbered by cost: four in a row stands
  // second here and is Goal2.
  CrownRoad() { games = {SNAKE, FOUR_IN_ROW, SNAKES_STAIRS, LUDO}; }

  // Returns once all celebrations have run.
  void VisitWith(int crowns) {
    // The argument is the total to arrive with, not an amount to add: going from 44 to 45 adds 1,
    // and a repeated 45 adds 0.
    AddCrowns(crowns - CrownsHeld());
    VisitMenu();
    session->Wait(2.5f);
  }

  static bool RoadShown() { return CrownPopUp::Instance->Shown(); }
  static bool Announcing(std::string_view name) {
    return GameUnlockedPopUp::Instance->Shown() &&
           TextAt("GameUnlocked", "Panel/Window/Stage/Name").starts_with(name);
  }
  // True when the min.y edge of the bar lies within half a unit of the row's centre, which leaves
  // room for rounding.
  static bool BarEndsAt(std::string_view row) {
    const float end = Scenes::Find("Travelled")->WorldRect().min.y;
    return std::abs(end - Scenes::Find(row)->WorldRect().Center().y) < 0.5f;
  }
};

TEST_F(CrownRoad, ReachingACostCelebratesAndAnnouncesTheGameOnce) {
  Boot();
  VisitWith(44);
  EXPECT_FALSE(RoadShown());

  VisitWith(45);
  EXPECT_TRUE(RoadShown());
  EXPECT_TRUE(BarEndsAt("Goal0"));
  EXPECT_EQ(Prefs().GetInt("CrownGoalAchieved0"), 1);
  EXPECT_FALSE(Prefs().HasKey("CrownGoalAchieved1"));
  EXPECT_TRUE(Announcing("Snakes&Stairs"));
  EXPECT_TRUE(TapInto("PlayNow", *Engine::Get<Catalogue>().Find(SNAKES_STAIRS)));

  // The total is unchanged and goal 0 is flagged, so the road stays shut. Opened by hand it does
  // show, and eight seconds leave time for a late announcement, which must not come.
  VisitWith(45);
  EXPECT_FALSE(RoadShown());
  ASSERT_TRUE(session->Tap("Crowns"));
  session->Wait(8);
  EXPECT_TRUE(RoadShown());
  EXPECT_FALSE(GameUnlockedPopUp::Instance->Shown());
}

TEST_F(CrownRoad, TheNewGamesNameShowsBeforeTheCurtainOpens) {
  Boot();
  AddCrowns(45);
  VisitMenu();
  const auto named = [] {
    return TextAt("GameUnlocked", "Panel/Window/Stage/Name").starts_with("Snakes&Stairs");
  };
  // The name is set before Shown() turns true, so the wait watches the text itself.
  ASSERT_TRUE(session->WaitUntil(named, 3));
  session->Wait(0.5f);
  ASSERT_FALSE(GameUnlockedPopUp::Instance->Shown()) << "the curtain is still closed";
  int name = -1;
  int last_curtain = -1;
  int index = 0;
  // What comes later in this order is drawn on top. Both indices start at -1, so a name that is
  // not drawn fails the comparison instead of passing unnoticed.
  for (const Placed& placed : DrawOrder()) {
    if (placed.object->name == "Curtain") last_curtain = index;
    if (placed.object->name == "Name" && placed.object->Parent()->name == "Stage") name = index;
    ++index;
  }
  EXPECT_GT(name, last_curtain);
}

TEST_F(CrownRoad, OfSeveralNewGamesTheLastIsAnnouncedAndTheAdvertisementsEndAt555) {
  Boot();
  // 554 passes 45, 90 and 120 in one visit and stops one short of 555.
  AddCrowns(554);
  VisitMenu();
  // Each of the three rows reached chimes as it fills.
  const auto chimes = [] {
    int playing = 0;
    for (const AudioSource* source : Scenes::PersistentRoot().GetAllInChildren<AudioSource>()) {
      playing += source->IsPlaying() && source->clip == Clip("crowns/goal");
    }
    return playing;
  };
  ASSERT_TRUE(session->WaitUntil([&chimes] { return chimes() > 0; }, 3));
  // The wait ends at the first chime; two more frames give the other rows time to start theirs.
  session->Step(2);
  EXPECT_EQ(chimes(), 3);
  session->Wait(2.5f);
  EXPECT_TRUE(Announcing("Conecta4"));
  EXPECT_TRUE(BarEndsAt("Goal2"));
  VisitWith(554);
  EXPECT_FALSE(RoadShown());

  VisitWith(555);
  EXPECT_TRUE(RoadShown());
  EXPECT_TRUE(BarEndsAt("Goal3"));
  EXPECT_EQ(Prefs().GetInt("CrownGoalAchieved3"), 1);
  EXPECT_FALSE(GameUnlockedPopUp::Instance->Shown());
}

TEST_F(CrownRoad, TheBackKeyClosesOnePanelAtATimeAndThenAsksToLeave) {
  Boot();
  const auto back = [this] {
    session->Key(Key::Back);
    session->Wait(2);
  };
  // Five games played bring up the offer, which waits under the road and gives the third Back
  // something to close.
  Prefs().SetInt(GameManager::PP_GAMESPLAYED, 5);
  VisitWith(45);
  back();
  EXPECT_FALSE(GameUnlockedPopUp::Instance->Shown());
  EXPECT_TRUE(RoadShown());
  back();
  EXPECT_FALSE(RoadShown());
  EXPECT_TRUE(session->CanTap("Watch"));
  back();
  ASSERT_TRUE(session->Tap("Doubler"));
  back();
  ASSERT_TRUE(session->Tap("Settings"));
  session->Wait(1);
  back();
  EXPECT_FALSE(Scenes::Find("SettingsPanel"));
  EXPECT_FALSE(session->CanTap("Exit"));

  // The second press falls within the opening.
  session->Key(Key::Back);
  // If this press counted, it would close the panel that is just opening, and Exit could not be
  // tapped.
  back();
  EXPECT_TRUE(session->CanTap("Exit"));
  back();
  EXPECT_FALSE(session->CanTap("Exit"));
  EXPECT_FALSE(Engine::Current().QuitRequested());
  back();
  ASSERT_TRUE(session->Tap("Exit"));
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST_F(CrownRoad, TheDKeyAnnouncesNothing) {
  Boot();
  session->Key(Key::D);
  session->Wait(2);
  EXPECT_FALSE(session->CanTap("PlayNow"));
}

class CrownOffer : public MetaTest {
 protected:
  // After the road, which a completed challenge opens above it.
  bool OfferedAtNextVisit() {
    VisitMenu();
    CrownPopUp::Instance->Hide();
    session->Wait(1);
    return session->CanTap("CrownOffer/Window/Watch");
  }
};

TEST_F(CrownOffer, EachReasonShowsItOnceInARun) {
  Boot();
  Prefs().SetInt(GameManager::PP_GAMESPLAYED, 4);
  EXPECT_FALSE(OfferedAtNextVisit());
  Prefs().SetInt(GameManager::PP_GAMESPLAYED, 5);
  EXPECT_TRUE(OfferedAtNextVisit());
  EXPECT_FALSE(OfferedAtNextVisit());

  Boot();
  EXPECT_FALSE(OfferedAtNextVisit());
  // Two completed challenges bring one offer each and the third brings none. With the one for five
  // games played, that makes the 3 events counted below.
  for (const bool offered : {true, true, false}) {
    RetosManager::Instance->RetoSuperado();
    EXPECT_EQ(OfferedAtNextVisit(), offered);
    EXPECT_FALSE(OfferedAtNextVisit());
  }
  EXPECT_EQ(CountEvents({"popup_ad_reward_shown", "crowns_"}), 3);
}

TEST_F(CrownOffer, PaysWhatItNamesOnlyForAWholeAdvertisement) {
  Boot();
  Prefs().SetInt(GameManager::PP_GAMESPLAYED, 5);
  ASSERT_TRUE(OfferedAtNextVisit());
  const std::string amount =
      std::to_string(Scenes::FindComponent<PopUpRewardedCrown>()->coronasRewarded);
  EXPECT_EQ(TextAt("CrownOffer", "Window/Text"),
            "Watch a short video and get " + amount + " crowns!");

  // Dismissed before the reward is earned, the advertisement pays nothing, and the offer can be
  // taken up again.
  ASSERT_TRUE(session->Tap("Watch"));
  ASSERT_TRUE(session->WaitUntil([] { return Engine::Current().Modal(); }));
  ASSERT_TRUE(session->DismissUntil([] { return !Engine::Current().Modal(); }));
  EXPECT_EQ(CrownsHeld(), 0);

  session->Wait(10);
  ASSERT_TRUE(session->Tap("Watch"));
  // Stored as the advertisement says that they are earned, while it is still open, and only once.
  ASSERT_TRUE(session->WaitUntil([] {
    const Object* modal = Engine::Current().Modal();
    return modal && modal->Get<HouseAdScreen>()->RewardEarned();
  }));
  EXPECT_EQ(std::to_string(CrownsHeld()), amount);
  session->Wait(2);
  ASSERT_TRUE(session->Tap("Close"));
  session->Wait(1);
  EXPECT_EQ(std::to_string(CrownsHeld()), amount);
  EXPECT_EQ(TextAt("Crowns", "Number"), amount);
  EXPECT_FALSE(session->CanTap("Watch"));
  EXPECT_EQ(CountEvents({"popup_ad_reward_used", "crowns_" + amount}), 1);
}

TEST_F(CrownOffer, CrownsWonInTheMenuAnnounceTheirGameOnTheSameVisit) {
  games = {SNAKE, SNAKES_STAIRS};
  Boot();
  // One crown short of snakes and ladders, so it must be the reward that carries the total to the
  // goal.
  AddCrowns(44);
  Prefs().SetInt(GameManager::PP_GAMESPLAYED, 5);
  ASSERT_TRUE(OfferedAtNextVisit());
  ASSERT_TRUE(session->Tap("Watch"));
  ASSERT_TRUE(session->WatchAd());
  session->Wait(3);
  EXPECT_TRUE(CrownPopUp::Instance->Shown());
  EXPECT_TRUE(GameUnlockedPopUp::Instance->Shown());
  EXPECT_EQ(Prefs().GetInt("CrownGoalAchieved0"), 1);
}

}  // namespace
}  // namespace merivalo
