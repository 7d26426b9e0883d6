#include <set>

#include "driver/match.h"
#include "engine/core/time.h"
#include "games/spanish_cards/chinchon/controller.h"
#include "games/spanish_cards/common/panels.h"
#include "notation.h"
#include "support/app_test.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

using Phase = Chinchon::Phase;

constexpr char kHopeless[] = "1b 3b 5b 7b Qb Jc Kc";

class ChinchonMatch : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame("Chinchon")); }

  static Chinchon& Game() { return *Chinchon::Instance; }
  static const Table& View() { return Game().View(); }
  static const Object& Card(std::string_view card) {
    return View().lManos[kHuman]->ObtCartaCtrl(One(card))->object();
  }
  static Ctrl_Resultado& Result() { return *Scenes::FindComponent<Ctrl_Resultado>(); }

  void Reach(Phase phase) {
    ASSERT_TRUE(session->WaitUntil([&] { return Game().CurrentPhase() == phase; }));
  }

  void ReachHumansTurn() {
    Reach(Phase::Turns);
    ASSERT_TRUE(session->WaitUntil([] { return Game().Turn() == kHuman; }));
  }

  // Gives the players these hands and has the human draw `drawn`.
  void DrawWith(std::string_view human, std::string_view drawn, std::string_view computer) {
    ReachHumansTurn();
    View().lManos[kHuman]->CambiarCartas(Row(human), true);
    View().lManos[kComputer]->CambiarCartas(Row(computer), true);
    const_cast<Baraja&>(View().barajaCentro.Deck()).lCartasRestantes.front() = One(drawn);
    ASSERT_TRUE(session->Tap("Stock"));
    session->Wait(0.6f);
  }

  // After a first round, the human draws the king of espadas and closes with it.
  void CloseWith(std::string_view human, std::string_view computer) {
    DrawWith(human, "Ke", kHopeless);
    ASSERT_TRUE(session->Tap(Card("Ke")));
    DrawWith(human, "Ke", computer);
    ASSERT_TRUE(session->Tap("CloseHand"));
    ASSERT_TRUE(session->Tap(Card("Ke")));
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
  EXPECT_EQ(View().barajaCentro.Deck().lCartasRestantes.size(), 25);

  ReachHumansTurn();
  ASSERT_TRUE(session->Tap(View().lManos[kHuman]->lCartas.front()->object()));
  EXPECT_EQ(Game().HandOf(kHuman).size(), 7) << "a discard before the draw";
  meddle();
  EXPECT_EQ(Game().HandOf(kHuman).size(), 7) << "two draws in a turn";
  EXPECT_EQ(Game().Turn(), kComputer);
  const Cards held = Game().HandOf(kHuman);
  meddle();
  EXPECT_EQ(Game().HandOf(kHuman), held);
  EXPECT_EQ(Game().HandOf(kComputer).size(), 7);

  CloseWith("1o 2o 3o 4e 4c 4o 2c", kHopeless);
  meddle();
  EXPECT_EQ(Game().HandOf(kHuman), Row("1o 2o 3o 4e 4c 4o 2c"));
}

TEST_F(ChinchonMatch, TheHumanClosesOnlyAfterTwoDiscardsAndWithFewPoints) {
  DrawWith("1o 2o 3o 7e 7c 7o 5c", "Ke", kHopeless);
  EXPECT_FALSE(session->CanTap("CloseHand"));
  ASSERT_TRUE(session->Tap(Card("Ke")));
  DrawWith("1o 2o 3o 7e 7c 7o 6c", "Ke", kHopeless);
  EXPECT_FALSE(session->CanTap("CloseHand"));
  ASSERT_TRUE(session->Tap(Card("Ke")));

  DrawWith("1o 2o 3o 7e 7c 7o 5c", "Ke", kHopeless);
  ASSERT_TRUE(session->Tap("CloseHand"));
  ASSERT_TRUE(session->Tap(Card("5c")));
  EXPECT_EQ(Game().HandOf(kHuman).size(), 8) << "the king would be left over";
  ASSERT_TRUE(session->Tap(Card("Ke")));
  EXPECT_EQ(Game().CurrentPhase(), Phase::Closed);
}

TEST_F(ChinchonMatch, BothLayOffAndThatCostsTheCloserTheBonus) {
  CloseWith("1o 2o 3o 7e 7c 7o 4c", "1c 2c 3c 4o 5o 7b Qb");
  Reach(Phase::LayingOff);
  session->Wait(0.5f);
  const Object& sevens = View().melds.MeldFor(One("7b"))->object();
  session->Drag(Card("4c").WorldPosition(), sevens.WorldPosition());
  EXPECT_EQ(Game().HandOf(kHuman), Row("4c"));
  session->Drag(Card("4c").WorldPosition(), View().melds.Melds().front()->object().WorldPosition());
  EXPECT_EQ(View().melds.Melds().front()->Held(), Row("1c 2c 3c 4c"));
  SkipToScore();
  EXPECT_EQ(Game().HandOf(kComputer), Row("Qb"));
  EXPECT_EQ(Game().Totals(), (Points{0, 9}));
}

TEST_F(ChinchonMatch, ACleanCloseForbidsLayingOffAndIsScoredAfterTwentySeconds) {
  CloseWith("1o 2o 3o 7e 7c 7o 7b", "1c 2c 3c 4o Jb Je Jo");
  session->Wait(20.5f);
  EXPECT_EQ(Game().CurrentPhase(), Phase::LayingOff);
  ASSERT_TRUE(session->TapWhenReady("NextHand", 2));
  EXPECT_EQ(Game().Totals(), (Points{-10, 4}));
  EXPECT_EQ(Game().CurrentPhase(), Phase::Dealing);
  EXPECT_FALSE(Game().Terminado());
}

TEST_F(ChinchonMatch, AChinchonWinsWhateverTheTotals) {
  View().plates.lPuntos[kHuman]->SetPuntos(99);
  CloseWith("4o 2o 3o 6o Jo 5o 7o", kHopeless);
  ASSERT_TRUE(session->WaitUntil([] { return Game().Terminado(); }, 5.2f));
  EXPECT_TRUE(Result().goWin->Active());
  EXPECT_EQ(Result().lTxtPuntos[kComputer]->Text(), "100");
}

TEST_F(ChinchonMatch, SortsByRunsAndBySetsInTurnAndSwapsDraggedCards) {
  DrawWith("7c 6o Kb 7o 1e 5o 7e", "2b", kHopeless);
  ASSERT_TRUE(session->Tap("Sort"));
  EXPECT_EQ(Game().HandOf(kHuman), Row("5o 6o 7o 1e 2b 7c 7e Kb"));
  ASSERT_TRUE(session->Tap("Sort"));
  EXPECT_EQ(Game().HandOf(kHuman), Row("7o 7c 7e 1e 2b 5o 6o Kb"));
  session->Drag(*session->PointOn(Card("1e")), Card("Kb").WorldPosition());
  EXPECT_EQ(Game().HandOf(kHuman), Row("7o 7c 7e Kb 2b 5o 6o 1e"));
  session->Drag(Card("1e").WorldPosition(), View().barajaCentro.Discards().WorldPosition());
  EXPECT_EQ(View().barajaCentro.Deck().lCartasDescarte.back(), One("1e"));
}

TEST_F(ChinchonMatch, ItsWindowsHoldTheGame) {
  ASSERT_TRUE(session->Tap("Help"));
  session->Wait(10);
  EXPECT_EQ(Game().CurrentPhase(), Phase::Dealing);
  session->Key(Key::Back);
  EXPECT_EQ(Time::Scale(), 1);
  session->Key(Key::Back);
  session->Wait(10);
  EXPECT_EQ(Game().CurrentPhase(), Phase::Dealing);
  ASSERT_TRUE(session->Tap("Resume"));
  Reach(Phase::Turns);
}

TEST_F(ChinchonMatch, NoCardIsLostOrDoubledAndTheStarterAlternates) {
  Match match(*session, "Chinchon");
  std::vector<int> starters;
  Phase last = Phase::Dealing;
  match.PlayUntil([&] {
    const Phase before = std::exchange(last, Game().CurrentPhase());
    if (last != Phase::Turns) return false;
    if (before == Phase::Dealing) starters.push_back(Game().Turn());
    const Baraja& deck = View().barajaCentro.Deck();
    std::multiset<int> seen;
    for (const Cards& cards : {Game().HandOf(kHuman), Game().HandOf(kComputer),
                               deck.lCartasRestantes, deck.lCartasDescarte}) {
      for (const Carta carta : cards) seen.insert(static_cast<int>(carta.palo) * 10 + carta.Rank());
    }
    EXPECT_EQ(seen.size(), 40);
    EXPECT_EQ(std::ranges::adjacent_find(seen), seen.end());
    return HasFailure();
  });
  ASSERT_GE(starters.size(), 2);
  EXPECT_EQ(std::ranges::adjacent_find(starters), starters.end());
  EXPECT_TRUE(MatchOver(Game().Totals()));
  EXPECT_EQ(Result().goWin->Active(), Game().Totals()[kHuman] < kPointLimit);
}

}  // namespace
}  // namespace merivalo::spanish_cards::chinchon
