/*
 * Checks the doubler in the menu, which offers one unlocked game at a time and doubles the crowns
 * of a match in it. The tests read the offer through OfferedGame() and let simulated time pass, in
 * the menu or in another scene. Some store an offer by hand to see whether the menu replaces it.
 */
#include "shell/crowns/doubler_button.h"
#include "shell/crowns/doubler_store.h"
#include "support/meta_test.h"

namespace merivalo {
namespace {

using enum MiniGames;

class Doubler : public MetaTest {
 protected:
  // Ludo is locked.
  Doubler() { games = {SNAKE, SOS, LUDO}; }

  static const SO_Game* Offered() {
    return Scenes::FindComponent<CrownGameDoublerButton>()->OfferedGame();
  }
  // Waits for the offer to change, with a second to spare beyond the minute. If none comes it
  // returns the first game, so that callers get no null reference.
  const SO_Game& AwaitOffer() {
    const SO_Game* before = Offered();
    EXPECT_TRUE(session->WaitUntil([before] { return Offered() != before; }, 61));
    return Offered() ? *Offered() : *GameManager::Instance->gamesData.front();
  }
  void StayAway(float seconds) {
    Scenes::Load("Snake");
    session->Wait(seconds);
    VisitMenu();
  }
};

TEST_F(Doubler, WaitsAMinuteAndThenPaysDoubleOnce) {
  Boot();
  ASSERT_TRUE(session->Tap("Doubler"));
  session->Wait(50);
  EXPECT_TRUE(session->CanTap("DoublerWait/Window/Close"));
  EXPECT_FALSE(Offered());

  const SO_Game& game = AwaitOffer();
  // Its time runs out during the transition.
  session->Wait(58.5f);
  ASSERT_TRUE(TapInto("Doubler", game));
  FinishMatch();
  // A match here pays 1 crown: doubled it gives 2, and the next one, paid singly, makes 3.
  EXPECT_EQ(CrownsHeld(), 2);
  ASSERT_TRUE(session->Open(SceneNameOf(game.Game)));
  FinishMatch();
  EXPECT_EQ(CrownsHeld(), 3);

  VisitMenu();
  EXPECT_FALSE(Offered());
  EXPECT_EQ(TextAt("Doubler", "Face/Time"), "00:59");
}

TEST_F(Doubler, AnOfferOutlastsAVisitButNotItsMinuteOrTheRun) {
  Boot();
  const SO_Game* first = &AwaitOffer();
  StayAway(20);
  EXPECT_EQ(Offered(), first);
  // 20 of the 60 seconds are gone, and the visit itself takes a little more.
  const std::string left = TextAt("Doubler", "Face/Time");
  EXPECT_TRUE(left == "00:39" || left == "00:38") << left;

  for (int draw = 0; draw < 4; ++draw) {
    const SO_Game* before = Offered();
    StayAway(90);
    ASSERT_TRUE(Offered());
    EXPECT_NE(Offered(), before);
    EXPECT_NE(Offered()->Game, LUDO);
  }

  // Carries the simulated clock into the next run, so that the offer is gone because of the
  // restart and not because of a jump in time.
  options.now = CalendarNow();
  Boot();
  EXPECT_FALSE(Offered());
  EXPECT_FALSE(DoublerArmedFor(SNAKE) || DoublerArmedFor(SOS));
}

TEST_F(Doubler, SurvivesASingleGameAndOffersThatCannotBe) {
  games = {SNAKE, LUDO};
  Boot();
  const auto expect_fresh_offer = [this] {
    VisitMenu();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offered()->Game, SNAKE);
    EXPECT_EQ(TextAt("Doubler", "Face/Time"), "00:59");
  };
  // An offer an hour old, one from an hour ahead and one for a locked game must each give way to a
  // new one with its full minute.
  StoreDoublerOffer(SNAKE, CalendarNow() - std::chrono::hours(1));
  expect_fresh_offer();
  StoreDoublerOffer(SNAKE, CalendarNow() + std::chrono::hours(1));
  expect_fresh_offer();
  StoreDoublerOffer(LUDO, CalendarNow());
  expect_fresh_offer();

  Prefs().SetString(GameManager::PP_CROWNDOUBLERGAMETIMER, "teatime");
  VisitMenu();
  EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace merivalo
