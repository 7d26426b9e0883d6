/*
 * Plays the rummy scene through a test session: taps, drags and waits go in as a player's would,
 * and the checks read the game manager, its table and its card views. The static helpers look
 * these up afresh at each call, so they follow the scene when a match is started again. Tests that
 * examine single moves first wait for the player's pick, because the deal and the computer's turn
 * take time. The longer ones run through whole matches and begin the next one with StartGame.
 */
#include "driver/match.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "games/rummy/card_view.h"
#include "games/rummy/controller.h"
#include "games/rummy/hand_view.h"
#include "games/rummy/piles_view.h"
#include "support/challenge_test.h"

namespace merivalo::rummy {
namespace {

class RummyMatch : public ChallengeTest {
 protected:
  void Open() { ASSERT_TRUE(StartGame("Rummy")); }

  static const GameManager& Game() { return *GameManager::Instance; }
  static const GameManager::Parts& View() { return Game().View(); }
  static int Held() { return View().player.Count(); }
  static int Stock() { return static_cast<int>(Game().Table().Stock().size()); }

  // Serves after the deal and after the computer's turn alike, since both end in the player being
  // allowed to pick.
  void ReachPlayersPick() {
    ASSERT_TRUE(session->WaitUntil([] { return Game().MayPick(); }));
  }
  void TapStock() { session->Tap(View().stock.object()); }
  void TapCard(int place) { session->Tap(View().player.CardsInHand()[place]->object()); }

  // Lets the driver's bot play to the end.
  Outcome Finish() {
    // The namespace must be spelled out: merivalo::rummy has a Match of its own, the rules without
    // a scene, which would be found first.
    merivalo::Match match(*session, "Rummy");
    return match.Finish();
  }
};

TEST_F(RummyMatch, TakesNoPickOrDropOutOfItsMoment) {
  Open();
  // The deal is under way: the stock would read empty, or give a card early.
  ASSERT_FALSE(Game().Playing());
  TapStock();
  session->Tap(View().discards.object());
  ReachPlayersPick();
  EXPECT_EQ(Held(), kCardsInHand);
  // Two hands of seven and one discard leave 52 - 14 - 1 = 37, so the taps during the deal took
  // nothing.
  EXPECT_EQ(Stock(), kDeckSize - 2 * kCardsInHand - 1);

  TapCard(0);
  EXPECT_EQ(Held(), kCardsInHand) << "a drop before the pick";
  TapStock();
  TapStock();
  EXPECT_EQ(Held(), kCardsInHand + 1) << "one pick a turn";
  EXPECT_EQ(Stock(), kDeckSize - 2 * kCardsInHand - 2);

  // Read before the tap, because the drop takes this card out of the hand.
  const CardData dropped = View().player.CardsInHand()[3]->Data();
  TapCard(3);
  EXPECT_EQ(Held(), kCardsInHand);
  EXPECT_EQ(Game().Table().Discards().back(), dropped);
  EXPECT_EQ(Game().Turn(), CurrentTurn::bot);
  TapStock();
  EXPECT_EQ(Held(), kCardsInHand) << "a pick in the computer's turn";
}

TEST_F(RummyMatch, TheButtonSortsTheRowAndADragReordersOrDiscards) {
  Open();
  ReachPlayersPick();
  TapStock();
  const auto row = [] { return View().player.Row().Cards(); };
  ASSERT_TRUE(session->Tap("Reorder"));
  // Arranging a sorted row again leaves it as it is, so the row is compared with its own
  // arrangement and the dealt cards need not be known.
  EXPECT_EQ(row(), Arranged(row(), OrderByNumber(row())));
  ASSERT_TRUE(session->Tap("Reorder"));
  EXPECT_EQ(row(), Arranged(row(), OrderBySuit(row())));

  const auto point_on = [&](int place) {
    return *session->PointOn(View().player.CardsInHand()[place]->object());
  };
  const CardData first = row().front();
  // The pick has made eight cards, so place 7 is the last one, and the drag ends a little to the
  // right of it.
  session->Drag(point_on(0), point_on(kCardsInHand) + Vec2{20, 0}, 0.4f);
  session->Wait(0.5f);
  EXPECT_EQ(row().back(), first) << "within the row";
  EXPECT_EQ(Held(), kCardsInHand + 1);

  const CardData second = row().front();
  // Reordering did not use up the turn's drop, so the same gesture ending on the discards still
  // gives a card away.
  session->Drag(point_on(0), View().discards.object().WorldPosition(), 0.4f);
  session->Wait(0.1f);
  EXPECT_EQ(Held(), kCardsInHand) << "onto the table";
  EXPECT_EQ(Game().Table().Discards().back(), second);
}

TEST_F(RummyMatch, TheComputerDrawsOnlyFromTheStockAndWaitsOutThePause) {
  Open();
  ReachPlayersPick();
  TapStock();
  TapCard(0);
  const CardData discard = Game().Table().Discards().back();
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(3);
  EXPECT_EQ(View().bot.Count(), kCardsInHand);
  EXPECT_EQ(Game().Turn(), CurrentTurn::bot);
  ASSERT_TRUE(session->Tap("Resume"));
  ReachPlayersPick();
  // Three cards have left the stock since the two hands were dealt: the first discard, the
  // player's pick and the computer's, 52 - 14 - 3 = 35.
  EXPECT_EQ(Stock(), kDeckSize - 2 * kCardsInHand - 3);
  const Row& discards = Game().Table().Discards();
  ASSERT_GE(discards.size(), 2u);
  // The computer's own drop now lies on top, which puts the player's card second from the end.
  EXPECT_EQ(discards[discards.size() - 2], discard) << "left where the player put it";
}

TEST_F(RummyMatch, TheLowestPointsAreTheRecordWhoeverWon) {
  Open();
  // Minus one means no match yet, so that a hand worth 0 points can stand as the best. Points of
  // 12, 5 and 9 would give records of 12, 5 and 5.
  int best = -1;
  for (int match = 0; match < 4; ++match) {
    Finish();
    const int points = View().player.GetCurrentPoints();
    best = best < 0 ? points : std::min(best, points);
    EXPECT_EQ(Prefs().GetInt("Record_Rummy", -1), best) << match;
    EXPECT_FALSE(View().player.CardsInHand().front()->Interactable()) << "after the end";
    ASSERT_TRUE(StartGame("Rummy"));
  }
}

// A player who never melds keeps the match going until the stock runs out.
TEST_F(RummyMatch, TheDiscardsThatRefillTheStockLeaveTheTable) {
  Open();
  for (int match = 0; match < 30; ++match) {
    // Holds the count from before each action. Picks lower it and drops leave it alone, so a rise
    // can only be a refill.
    for (int stock = Stock(); !Game().Over(); stock = Stock()) {
      if (Game().MayPick()) {
        TapStock();
      } else if (Game().MayDrop()) {
        TapCard(0);
      } else {
        session->Step();
      }
      if (Stock() <= stock) continue;
      const auto seen = Scenes::Canvas().GetAllInChildren<Card>().size();
      // Cards in the stock have no view, so views and stock together must make up the deck. A
      // discard whose view outlived the refill would be counted twice.
      EXPECT_EQ(seen + Game().Table().Stock().size(), static_cast<size_t>(kDeckSize));
      EXPECT_EQ(View().discards.Count(), 1);
      return;
    }
    ASSERT_TRUE(StartGame("Rummy"));
  }
  FAIL() << "the stock never ran out";
}

// A win meets the one; a win whose hand holds three or four of a rank meets the other.
TEST_F(RummyMatch, AWinAndAWinHoldingASetMeetTheirChallenges) {
  for (const auto kind : {Reto::etipoReto::rummy_win, Reto::etipoReto::rummy_win_set}) {
    StartWithChallenge(MiniGames::RUMY, kind, 1);
    const int before = RetosManager::Instance->CompletedToday();
    // Has no end condition of its own: it stops at the first match that meets the challenge, or at
    // the assertion after 30.
    for (int match = 0;; ++match) {
      ASSERT_LT(match, 30) << "never met, kind " << static_cast<int>(kind);
      const bool won = Finish() == Outcome::Win;
      const bool holds_set = View().player.SetMatchedCards().HoldsSet();
      const bool met = won && (kind == Reto::etipoReto::rummy_win || holds_set);
      // Checked after matches that miss as well: a win with runs alone must leave the set
      // challenge's count where it was.
      ASSERT_EQ(RetosManager::Instance->CompletedToday() - before, met ? 1 : 0) << match;
      if (met) break;
      ASSERT_TRUE(StartGame("Rummy"));
    }
  }
}

}  // namespace
}  // namespace merivalo::rummy
