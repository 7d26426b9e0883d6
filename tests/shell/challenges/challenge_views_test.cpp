/*
 * Plays through the challenge card, the challenge boxes and the chests by tapping, watching
 * advertisements and finishing matches, then reads the texts, crowns and events that result.
 * Preferences outlive a Boot, so a second Boot acts as a restart of the app. Card and boxes both
 * show the progress held by the manager. The box tests report completions to it directly and so
 * need no matches.
 */
#include "engine/ui/canvas_group.h"
#include "services/ads/ads_central.h"
#include "shell/challenges/daily_panels.h"
#include "shell/challenges/reto_box.h"
#include "shell/crowns/crown_pop_up.h"
#include "support/meta_test.h"

namespace merivalo {
namespace {

using Numbers = std::vector<int>;

RetosManager& Manager() { return *RetosManager::Instance; }

using ChallengeCard = MetaTest;

TEST_F(ChallengeCard, AChallengeMetPaysOnceAndTheNextDayStartsAfresh) {
  Boot();
  const Reto& reto = Manager().GetActualReto();
  EXPECT_EQ(TextAt("Challenge", "Caption"), "DAILY CHALLENGE 1/3");
  EXPECT_EQ(TextAt("Challenge", "Description"), "Level " + std::to_string(reto.iNumVariable));
  EXPECT_EQ(TextAt("Challenge", "Prize/Amount"), "+20");

  ASSERT_TRUE(TapInto("PlayChallenge", *reto.game));
  // The test relies on its seed drawing a word search, whose level is the challenge's number.
  // Opening the match from the card must set that level.
  EXPECT_EQ(Prefs().GetInt(GameManager::PP_WordSearch_Difficulty), reto.iNumVariable);
  EXPECT_TRUE(MeetChallenge(reto.tipoReto));
  FinishMatch();
  // The prize of 20 and 1 crown for finishing the match.
  EXPECT_EQ(CrownsHeld(), 21);
  EXPECT_EQ(CountEvents({"challenge_btn", "wordsearch_tamano"}), 1);
  EXPECT_EQ(CountEvents({"challenge_achieved", "wordsearch_tamano"}), 1);

  ASSERT_TRUE(session->Open(Scenes::ActiveName()));
  FinishMatch();
  // Only the crown for the match is added, as the challenge was paid before.
  EXPECT_EQ(CrownsHeld(), 22);

  VisitMenu();
  // The pop-up greets the first visit to the menu after a payment and not the second.
  EXPECT_TRUE(CrownPopUp::Instance->Shown());
  EXPECT_EQ(TextAt("Challenge", "Prize/Amount"), "+15");
  VisitMenu();
  EXPECT_FALSE(CrownPopUp::Instance->Shown());

  Boot();
  EXPECT_EQ(TextAt("Challenge", "Caption"), "DAILY CHALLENGE 2/3");
  const std::string yesterday = Prefs().GetString("RetosSeleccionados");
  options.now += std::chrono::days(1);
  // With the old seed the new day might draw the same challenges again, and the comparison below
  // would prove nothing.
  ++options.engine.seed;
  Boot();
  EXPECT_EQ(TextAt("Challenge", "Caption"), "DAILY CHALLENGE 1/3");
  EXPECT_NE(Prefs().GetString("RetosSeleccionados"), yesterday);
  EXPECT_EQ(CrownsHeld(), 22);
}

TEST_F(ChallengeCard, AChallengeMetAndThenAbandonedStaysUnpaid) {
  Boot();
  ASSERT_TRUE(session->Open("Snake"));
  // Met during the match, but the match is left before it ends. The next finished match must pay
  // its own crown and nothing for the challenge.
  Manager().RetoSuperado();
  VisitMenu();
  ASSERT_TRUE(session->Open("Snake"));
  FinishMatch();
  EXPECT_EQ(CrownsHeld(), 1);
}

TEST_F(ChallengeCard, AnAdvertisementReplacesTheChallengeThatGamesTest) {
  Boot();
  // Without the advertisements the button must be off. They are put back before the rest of the
  // test, which needs them.
  const Ref<AdsCentral> ads = std::exchange(AdsCentral::instance, nullptr);
  VisitMenu();
  EXPECT_FALSE(session->CanTap("ReplaceChallenge"));
  AdsCentral::instance = ads;

  const Reto* first = &Manager().GetActualReto();
  // Allows for a draw that returns the same challenge, with at most eight advertisements in all.
  for (int tries = 0; tries < 8 && &Manager().GetActualReto() == first; ++tries) {
    ASSERT_TRUE(session->TapWhenReady("ReplaceChallenge"));
    ASSERT_TRUE(session->WatchAd());
  }
  const Reto& drawn = Manager().GetActualReto();
  EXPECT_NE(&drawn, first);
  EXPECT_TRUE(TapInto("PlayChallenge", *drawn.game));
}

// The menu with the boxes in the place of its card.
class ChallengeBoxes : public MetaTest {
 protected:
  void ShowBoxes() {
    // The old boxes go at once, so that a search by name cannot find them beside the new ones.
    if (slot) slot->DestroyAtOnce();
    // The card has a PlayChallenge button of its own, which taps could reach instead of a box's.
    if (Object* card = Scenes::Find("Challenge")) card->SetActive(false);
    slot = Scenes::Root().Child("Boxes").Sized(336, ChallengeFace::kHeight);
    AddChallengeBoxes(*slot);
    session->Step(2);
  }

  Numbers Visible() const {
    Numbers indices;
    for (const RetoBox* box : slot->GetAllInChildren<RetoBox>()) {
      // A box that has faded out may still be running, so its alpha decides too.
      if (box->Running() && box->Group().alpha > 0) indices.push_back(box->GetIndex());
    }
    return indices;
  }

  Ref<Object> slot;
};

TEST_F(ChallengeBoxes, ACompletedBoxOpensTheRoadAndGivesWayToTheNext) {
  Boot();
  // The card has drawn one.
  Manager().ClearAdditionalReto();
  ShowBoxes();
  EXPECT_EQ(Visible(), Numbers{1});

  Manager().RetoSuperado();
  ShowBoxes();
  // The completed box is still in view while its crowns are shown, and the next one has replaced
  // it three seconds later.
  EXPECT_EQ(Visible(), Numbers{1});
  EXPECT_TRUE(CrownPopUp::Instance->Shown());
  session->Wait(3);
  EXPECT_EQ(Visible(), Numbers{2});
  EXPECT_FALSE(Manager()._retoSuperado);
  session->Wait(5);
  EXPECT_FALSE(CrownPopUp::Instance->Shown());

  // Boxes are numbered from 1 and challenges from 0, so GetReto(1) belongs to Box2.
  const SO_Game* before = Manager().GetReto(1)->game;
  ASSERT_TRUE(session->Tap("btnRefresh"));
  EXPECT_NE(Manager().GetReto(1)->game, before);
  EXPECT_TRUE(TapInto("Box2/PlayChallenge", *Manager().GetReto(1)->game));
}

TEST_F(ChallengeBoxes, TheLastBoxSellsOneMoreChallengeForAnAdvertisement) {
  Boot();
  // All three challenges of the day are met without a match. With the additional one cleared as
  // well, only the last box is left.
  for (int i = 0; i < 3; ++i) Manager().RetoSuperado();
  Manager().RetoCompletado();
  Manager().ClearAdditionalReto();
  ShowBoxes();
  EXPECT_EQ(Visible(), Numbers{RetoBox::kLast});
  EXPECT_FALSE(session->CanTap("btnRefresh"));

  ASSERT_TRUE(session->TapWhenReady("OneMore"));
  ASSERT_TRUE(session->WatchAd());
  EXPECT_EQ(Visible(), (Numbers{RetoBox::kLast, RetoBox::kAdditional}));
  EXPECT_TRUE(session->CanTap("AdditionalBox/PlayChallenge"));

  Manager().RetoSuperado();
  Manager().RetoCompletado();
  ShowBoxes();
  session->Wait(3);
  EXPECT_EQ(Visible(), Numbers{RetoBox::kLast});
  // The value -1 means that no additional challenge is stored, so another can be sold.
  EXPECT_EQ(Prefs().GetInt("RetoAdicional"), -1);
}

TEST_F(ChallengeBoxes, TheTimerStopsAtMidnight) {
  Boot();
  SetCalendar(*ParseDateTime("2026-03-05T23:59:58"));
  ShowBoxes();
  for (const char* shown : {"00:00:02", "00:00:01", "00:00:00", "00:00:00"}) {
    EXPECT_EQ(TextAt("Box4", "Timer"), shown);
    // A little over a second, so that each reading falls in a later second than the one before.
    session->Wait(1.1f);
  }
  // The timer reads zero twice, but the passing of the day is logged once.
  EXPECT_EQ(log.Count("Ha pasado el dia"), 1);
}

using Chests = MetaTest;

TEST_F(Chests, OnlyTheOneThatIsOpenedPays) {
  Boot();
  auto& panel = Scenes::Root().Child("Chests").Inactive().Add<Ctrl_DailyCompleto>();
  panel.Iniciar(5);
  // From a base of 5 the rewards are 5, 8 and 11, in an order that is not fixed.
  EXPECT_TRUE(std::ranges::is_permutation(panel.rewards, Numbers{5, 8, 11}));
  ASSERT_TRUE(session->TapWhenReady("Chest1"));
  EXPECT_FALSE(session->Tap("Chest2"));
  session->Wait(3);
  // Chests are numbered from 0, so Chest1 pays the second reward.
  EXPECT_EQ(CrownsHeld(), panel.rewards[1]);
  EXPECT_FALSE(panel.object().Active());
}

}  // namespace
}  // namespace merivalo
