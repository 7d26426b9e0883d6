/*
 * Plays the game through its screen and checks whose move is accepted when, closing, laying off,
 * scoring, sorting and the pause. Most tests need particular cards, so the fixture waits for the
 * human's turn, replaces both hands and the next card of the stock, and then taps as a player
 * would. CloseWith builds on DrawWith and leaves the hand closed, ready for the tests of laying
 * off and scoring. The last test rigs nothing and follows the cards through a whole match.
 */
#include <set>

#include "driver/match.h"
#include "engine/core/time.h"
#include "games/spanish_cards/chinchon/controller.h"
#include "games/spanish_cards/common/panels.h"
#include "games/spanish_cards/notation.h"
#include "support/app_test.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

using Phase = Chinchon::Phase;

// No three of these cards form a set or a run. They are worth 43 points, since 10, 11 and 12 count
// 8, 9 and 10, so the computer stays far above what it needs to close.
constexpr char kHopeless[] = "1b 3b 5b 7b 11b 10c 12c";

class ChinchonMatch : public AppTest {
 protected:
  // A fatal failure here makes the framework skip the test body, so no test runs without a game.
  void SetUp() override { ASSERT_TRUE(StartGame("Chinchon")); }

  static Chinchon& Game() { return *Chinchon::Instance; }
  static const Table& View() { return Game().View(); }
  static const Object& Card(const std::string& card) {
    return View().lManos[kHuman]->ObtCartaCtrl(CardFrom(card))->object();
  }
  static Ctrl_Resultado& Result() { return *Scenes::FindComponent<Ctrl_Resultado>(); }

  void Reach(Phase phase) {
    ASSERT_TRUE(session->WaitUntil([&] { return Game().CurrentPhase() == phase; }));
  }

  // The phase is awaited first, so that a turn value seen while the cards are still being dealt is
  // not taken for the human's turn.
  void ReachHumansTurn() {
    Reach(Phase::Turns);
    ASSERT_TRUE(session->WaitUntil([] { return Game().iTurno() == kHuman; }));
  }

  // Gives the players these hands and has the human draw `drawn`.
  void DrawWith(const std::string& human, const std::string& drawn, const std::string& computer) {
    ReachHumansTurn();
    // Nothing here takes the given cards out of the deck, so a card may exist twice afterwards.
    // Tests that count the pack must not use this helper.
    View().lManos[kHuman]->CambiarCartas(CardsFrom(human), true);
    View().lManos[kComputer]->CambiarCartas(CardsFrom(computer), true);
    // The view hands out the deck as const, hence the cast. The front card is the next one drawn;
    // it is overwritten, so the stock must not be empty.
    const_cast<Baraja&>(View().barajaCentro.Deck()).lCartasRestantes.front() = CardFrom(drawn);
    ASSERT_TRUE(session->Tap("Stock"));
    // Gives the drawn card time to arrive before the caller taps it.
    session->Wait(0.6f);
  }

  // After a first round, the human draws the king of espadas and closes with it.
  void CloseWith(const std::string& human, const std::string& computer) {
    // Closing is allowed only after two discards. This round supplies them, one from the human and
    // one from the computer, whose hopeless hand keeps it from ending the round itself.
    DrawWith(human, "12e", kHopeless);
    ASSERT_TRUE(session->Tap(Card("12e")));
    DrawWith(human, "12e", computer);
    ASSERT_TRUE(session->Tap("CloseHand"));
    ASSERT_TRUE(session->Tap(Card("12e")));
    ASSERT_EQ(Game().CurrentPhase(), Phase::Closed);
  }

  void SkipToScore() {
    ASSERT_TRUE(session->TapWhenReady("Skip"));
    ASSERT_TRUE(session->WaitUntil([&] { return session->CanTap("NextHand"); }, 2));
  }
};

TEST_F(ChinchonMatch, TakesNoDrawOrDiscardOutOfItsMoment) {
  ASSERT_EQ(Game().CurrentPhase(), Phase::Dealing);
  const auto meddle = [&] {
    session->Tap("Stock");
    session->Tap("Discards");
    session->Tap(View().lManos[kHuman]->lCartas.front()->object());
  };
  meddle();
  Reach(Phase::Turns);
  EXPECT_EQ(Game().HandOf(kHuman).size(), 7);
  // Of 40 cards 14 are dealt and one opens the discards, which leaves 25.
  EXPECT_EQ(View().barajaCentro.Deck().lCartasRestantes.size(), 25);

  ReachHumansTurn();
  ASSERT_TRUE(session->Tap(View().lManos[kHuman]->lCartas.front()->object()));
  EXPECT_EQ(Game().HandOf(kHuman).size(), 7) << "a discard before the draw";
  // On the human's turn the three taps draw a card, are refused a second one and discard: 7 + 1 -
  // 1 = 7. The turn is then the computer's, and the same taps may change nothing.
  meddle();
  EXPECT_EQ(Game().HandOf(kHuman).size(), 7) << "two draws in a turn";
  EXPECT_EQ(Game().iTurno(), kComputer);
  const Cards held = Game().HandOf(kHuman);
  meddle();
  EXPECT_EQ(Game().HandOf(kHuman), held);
  EXPECT_EQ(Game().HandOf(kComputer).size(), 7);

  CloseWith("1o 2o 3o 4e 4c 4o 2c", kHopeless);
  meddle();
  EXPECT_EQ(Game().HandOf(kHuman), CardsFrom("1o 2o 3o 4e 4c 4o 2c"));
}

// The first hand would leave only 5 points but comes before the two discards. The second comes
// late enough but leaves 6. The third leaves 5 and may close, though only by discarding the king,
// because giving up the 5c instead would leave the king's 10 points.
TEST_F(ChinchonMatch, TheHumanClosesOnlyAfterTwoDiscardsAndWithFewPoints) {
  DrawWith("1o 2o 3o 7e 7c 7o 5c", "12e", kHopeless);
  EXPECT_FALSE(session->CanTap("CloseHand"));
  ASSERT_TRUE(session->Tap(Card("12e")));
  DrawWith("1o 2o 3o 7e 7c 7o 6c", "12e", kHopeless);
  EXPECT_FALSE(session->CanTap("CloseHand"));
  ASSERT_TRUE(session->Tap(Card("12e")));

  DrawWith("1o 2o 3o 7e 7c 7o 5c", "12e", kHopeless);
  ASSERT_TRUE(session->Tap("CloseHand"));
  ASSERT_TRUE(session->Tap(Card("5c")));
  EXPECT_EQ(Game().HandOf(kHuman).size(), 8) << "the king would be left over";
  ASSERT_TRUE(session->Tap(Card("12e")));
  EXPECT_EQ(Game().CurrentPhase(), Phase::Closed);
}

// The human closes with the 4c left over and lays it off on the computer's run. The computer lays
// off 4o and 5o on the human's run and 7b on the sevens, and keeps 11b for 9 points. The human
// ends with 0 instead of -10, because the bonus needs a close with nothing left over.
TEST_F(ChinchonMatch, BothLayOffAndThatCostsTheCloserTheBonus) {
  CloseWith("1o 2o 3o 7e 7c 7o 4c", "1c 2c 3c 4o 5o 7b 11b");
  Reach(Phase::LayingOff);
  session->Wait(0.5f);
  const Object& sevens = View().melds.MeldFor(CardFrom("7b"))->object();
  const Vec2 home = Card("4c").WorldPosition();
  // A four does not fit the sevens, so the card has to stay in the hand.
  session->Drag(home, sevens.WorldPosition());
  EXPECT_EQ(Game().HandOf(kHuman), CardsFrom("4c"));
  session->Wait(0.3f);
  EXPECT_NEAR((Card("4c").WorldPosition() - home).Length(), 0, 0.01f) << "it flies back";
  session->Drag(Card("4c").WorldPosition(), View().melds.Melds().front()->object().WorldPosition());
  EXPECT_EQ(View().melds.Melds().front()->Held(), CardsFrom("1c 2c 3c 4c"));
  SkipToScore();
  EXPECT_EQ(Game().HandOf(kComputer), CardsFrom("11b"));
  EXPECT_EQ(Game().Totals(), (Points{0, 9}));
}

TEST_F(ChinchonMatch, ACleanCloseForbidsLayingOffAndIsScoredAfterTwentySeconds) {
  // The computer's 4o would fit the human's run. That it still costs 4 points shows that nothing
  // could be laid off.
  CloseWith("1o 2o 3o 7e 7c 7o 7b", "1c 2c 3c 4o 10b 10e 10o");
  session->Wait(20.5f);
  // The score appears without a tap on Skip, and the phase changes only when the next hand is
  // asked for.
  EXPECT_EQ(Game().CurrentPhase(), Phase::LayingOff);
  ASSERT_TRUE(session->TapWhenReady("NextHand", 2));
  EXPECT_EQ(Game().Totals(), (Points{-10, 4}));
  EXPECT_EQ(Game().CurrentPhase(), Phase::Dealing);
  EXPECT_FALSE(Game().Terminado());
}

TEST_F(ChinchonMatch, AChinchonWinsWhateverTheTotals) {
  // With 99 points almost any leftover card would put the human over the limit, so the win can
  // come only from the seven oros in a row.
  View().plates.lPuntos[kHuman]->SetPuntos(99);
  CloseWith("4o 2o 3o 6o 10o 5o 7o", kHopeless);
  ASSERT_TRUE(session->WaitUntil([] { return Game().Terminado(); }, 5.2f));
  EXPECT_TRUE(Result().goWin->Active());
  EXPECT_EQ(Result().lTxtPuntos[kComputer]->Text(), "100");
}

TEST_F(ChinchonMatch, SortsByRunsAndBySetsInTurnAndSwapsDraggedCards) {
  DrawWith("7c 6o 12b 7o 1e 5o 7e", "2b", kHopeless);
  ASSERT_TRUE(session->Tap("Sort"));
  // The 7o fits both the run of oros and the set of sevens. The first sort gives it to the run,
  // the second to the set, and the unmatched cards follow by rank.
  EXPECT_EQ(Game().HandOf(kHuman), CardsFrom("5o 6o 7o 1e 2b 7c 7e 12b"));
  ASSERT_TRUE(session->Tap("Sort"));
  EXPECT_EQ(Game().HandOf(kHuman), CardsFrom("7o 7c 7e 1e 2b 5o 6o 12b"));
  const Vec2 fourth = Card("1e").WorldPosition();
  session->Drag(*session->PointOn(Card("1e")), Card("12b").WorldPosition());
  EXPECT_EQ(Game().HandOf(kHuman), CardsFrom("7o 7c 7e 12b 2b 5o 6o 1e"));
  EXPECT_NEAR((Card("12b").WorldPosition() - fourth).Length(), 0, 0.01f) << "the places stay";
  session->Drag(Card("1e").WorldPosition(), View().barajaCentro.Discards().WorldPosition());
  EXPECT_EQ(View().barajaCentro.Deck().lCartasDescarte.back(), CardFrom("1e"));
}

TEST_F(ChinchonMatch, ItsWindowsHoldTheGame) {
  ASSERT_TRUE(session->Tap("Help"));
  session->Wait(10);
  EXPECT_EQ(Game().CurrentPhase(), Phase::Dealing);
  // The first Back closes the tutorial and lets time run again. The second opens the pause panel,
  // which is why Resume can be tapped below.
  session->Key(Key::Back);
  EXPECT_EQ(Time::Scale(), 1);
  session->Key(Key::Back);
  session->Wait(10);
  EXPECT_EQ(Game().CurrentPhase(), Phase::Dealing);
  ASSERT_TRUE(session->Tap("Resume"));
  Reach(Phase::Turns);
}

TEST_F(ChinchonMatch, TakesNoMoveWhileThePausePanelOrTheTutorialIsUp) {
  ReachHumansTurn();
  ASSERT_TRUE(session->Tap("Pause"));
  // The moves are called directly, because a tap would be stopped by the panel and would not show
  // that the game itself refuses them.
  Game().JugadorPideCartaAleatoria();
  Game().JugadorPideUltimaCarta();
  EXPECT_EQ(Game().HandOf(kHuman).size(), 7);
  ASSERT_TRUE(session->TapWhenReady("Resume"));
  ASSERT_TRUE(session->Tap("Stock"));
  ASSERT_EQ(Game().HandOf(kHuman).size(), 8);

  ASSERT_TRUE(session->Tap("Help"));
  Ctrl_CartaPoker& first = *View().lManos[kHuman]->lCartas.front();
  Game().ClickCarta(first);
  EXPECT_EQ(Game().HandOf(kHuman).size(), 8);
  session->Key(Key::Back);
  // The same call now goes through, so it was the open tutorial that held it back.
  Game().ClickCarta(first);
  EXPECT_EQ(Game().HandOf(kHuman).size(), 7);
}

TEST_F(ChinchonMatch, NoCardIsLostOrDoubledAndTheStarterAlternates) {
  Match match(*session, "Chinchon");
  std::vector<int> starters;
  Phase last = Phase::Dealing;
  match.PlayUntil([&] {
    // Keeps the phase of the previous poll, so that a starter is noted once per hand, on the first
    // poll after the dealing.
    const Phase before = std::exchange(last, Game().CurrentPhase());
    if (last != Phase::Turns) return false;
    if (before == Phase::Dealing) starters.push_back(Game().iTurno());
    const Baraja& deck = View().barajaCentro.Deck();
    std::multiset<int> seen;
    for (const Cards& cards : {Game().HandOf(kHuman), Game().HandOf(kComputer),
                               deck.lCartasRestantes, deck.lCartasDescarte}) {
      for (const Carta carta : cards) seen.insert(static_cast<int>(carta.palo) * 10 + carta.Rank());
    }
    EXPECT_EQ(seen.size(), 40);
    // The multiset is sorted, so a doubled card stands next to its twin. The keys stay distinct as
    // long as the ranks span no more than ten values.
    EXPECT_EQ(std::ranges::adjacent_find(seen), seen.end());
    // Stops the match at the first failure instead of repeating it on every poll.
    return HasFailure();
  });
  ASSERT_GE(starters.size(), 2);
  // Two equal neighbours would mean that the same player opened two hands in a row.
  EXPECT_EQ(std::ranges::adjacent_find(starters), starters.end());
  EXPECT_TRUE(MatchOver(Game().Totals()));
  EXPECT_EQ(Result().goWin->Active(), Game().Totals()[kHuman] < kPointLimit);
}

}  // namespace
}  // namespace merivalo::spanish_cards::chinchon
