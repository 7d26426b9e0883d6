#include "games/spanish_cards/chinchon/rules.h"

#include "games/spanish_cards/chinchon/melds.h"
#include "games/spanish_cards/chinchon/opponent.h"
#include "notation.h"
#include "support/engine_test.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

using namespace UtilidadesChinchon;

TEST(ChinchonMelds, PicksTheBetterOfTwoGreedyArrangements) {
  const struct {
    const char* hand;
    Groups groups;
    const char* unmatched;
    int value;
  } cases[] = {
      {"", {}, "", 0},
      {"5o 6o 7o 7c 7e", {Row("7o 7c 7e")}, "5o 6o", 11},
      {"Ko Qo Jo Jc Je", {Row("Jo Qo Ko")}, "Jc Je", 16},
      {"Jb 5b 7b 4b 6b", {Row("4b 5b 6b 7b Jb")}, "", 0},
      {"3o 3e 3b 3c", {Row("3o 3e 3b 3c")}, "", 0},
      {"Qc Kc 1c", {}, "1c Qc Kc", 20},
      // Equal values: sets first.
      {"2o 3o 4o 3e 3b", {Row("3o 3e 3b")}, "2o 4o", 6},
      {"1c 2c 3c Ko Ke Kb 2e", {Row("Ko Ke Kb"), Row("1c 2c 3c")}, "2e", 2},
      // Only runs first leaves three fours for a set.
      {"4o 5o 6o 4e 4b 4c", {Row("4o 5o 6o"), Row("4e 4b 4c")}, "", 0},
  };
  for (const auto& [hand, groups, unmatched, value] : cases) {
    const Arrangement best = ObtMejorAgrupamiento(Row(hand));
    EXPECT_EQ(best.groups, groups) << hand;
    EXPECT_EQ(best.unmatched, Row(unmatched)) << hand;
    EXPECT_EQ(ValorMinSinEmparejar(Row(hand)), value) << hand;
  }
}

TEST(ChinchonMelds, TakesAStretchOutwardsFromItsCard) {
  Cards cards = Row("2o 3o 4o 5o 6o 4e Jo");
  EXPECT_EQ(ObtCartasEscalera(cards, One("4o")), Row("3o 2o 4o 5o 6o"));
  EXPECT_EQ(cards, Row("4e Jo"));
}

TEST(ChinchonMelds, AChinchonIsSevenOfOneSuitInARow) {
  const LogCapture log;
  EXPECT_TRUE(TieneChinchon(Row("4b 2b 3b 6b Jb 5b 7b")));
  EXPECT_EQ(log.Count(">>comparando n7 - sota"), 1);
  for (const auto& [hand, reason] : {std::pair{"2b 3b 4b 5b 6b 7b", "cartas"},
                                     {"4b 2b 3b 6c Jb 5b 7b", "palo"},
                                     {"1b 2b 3b 5b 6b 7b Jb", "numeros"}}) {
    EXPECT_FALSE(TieneChinchon(Row(hand))) << hand;
    EXPECT_EQ(log.Count(std::string("numero ") + reason + " incorrecto"), 1) << hand;
  }
}

TEST(ChinchonMelds, TheDiagnosticLogsEachCardsProspects) {
  const LogCapture log;
  EXPECT_EQ(ObtCartasAgrupadas(Row("7o 7e 6o")), Groups{Row("6o 7o 7e")});
  EXPECT_EQ(log.Count(">>Carta n7oros tieneNumsIguales:2 esta en escalera con:2"), 1);
}

TEST(ChinchonRules, AnEmptyStockIsMadeFromAllDiscardsButTheTopOne) {
  Rng rng(1);
  Baraja deck;
  deck.lCartasRestantes.clear();
  deck.lCartasDescarte = Row("1o 2o 3o Kc");
  Cards rest{DrawFromStock(deck, rng)};
  EXPECT_EQ(deck.lCartasDescarte, Row("Kc"));
  rest.insert(rest.end(), deck.lCartasRestantes.begin(), deck.lCartasRestantes.end());
  EXPECT_EQ(ObtCartasOrdenadas(rest), Row("1o 2o 3o"));
}

TEST(ChinchonRules, OnlyACleanCloseEarnsTheBonus) {
  EXPECT_EQ(HandPoints({0, 0}, kHuman, false), (Points{-10, 0}));
  EXPECT_EQ(HandPoints({0, 0}, kComputer, false), (Points{0, -10}));
  EXPECT_EQ(HandPoints({0, 21}, kHuman, true), (Points{0, 21}));
  EXPECT_EQ(HandPoints({4, 0}, kHuman, false), (Points{4, 0}));
  EXPECT_EQ(ScoreLine(37, -10), "37 - 10 = 27");
  EXPECT_EQ(ScoreLine(-10, 0), "-10 + 0 = -10");
}

TEST(ChinchonRules, TheMatchEndsWithOneTotalAboveTheLimitAndOneBelow) {
  for (const Points over : {Points{105, 98}, {-20, 101}}) EXPECT_TRUE(MatchOver(over));
  for (const Points on : {Points{105, 100}, {105, 110}, {100, 0}}) EXPECT_FALSE(MatchOver(on));
}

TEST(ChinchonOpponent, TakesTheDiscardUnlessThatAddsPoints) {
  const Cards hand = Row("1o 2o 3o 7e 7b Qc Kb");
  EXPECT_TRUE(Ctrl_ChnchonIA::DecidirCartaCoger(hand, One("7c")));
  EXPECT_TRUE(Ctrl_ChnchonIA::DecidirCartaCoger(hand, One("4o")));
  EXPECT_FALSE(Ctrl_ChnchonIA::DecidirCartaCoger(hand, One("1e")));
}

TEST(ChinchonOpponent, ClosesFromTheSixthDiscardOnWithFivePointsAtMost) {
  Rng rng(1);
  const Ctrl_ChnchonIA careful{.probRandom = -1};
  const Cards hand = Row("1o 2o 3o 7e 7b 7c Kb 5c");
  EXPECT_EQ(careful.ChooseDiscard(hand, 5, rng).carta, One("Kb"));
  EXPECT_FALSE(careful.ChooseDiscard(hand, 5, rng).cerrar);
  EXPECT_TRUE(careful.ChooseDiscard(hand, 6, rng).cerrar);
  EXPECT_FALSE(careful.ChooseDiscard(Row("1o 2o 3o 7e 7b 7c Kb 6c"), 6, rng).cerrar);
}

TEST(ChinchonOpponent, SometimesDiscardsAtRandomAndThenDoesNotClose) {
  Rng rng(1);
  const Cards hand = Row("4o 5o 6o 7e 7b 7c Kb 5c");
  int blunders = 0;
  for (int turn = 0; turn < 8000; ++turn) {
    const auto discard = Ctrl_ChnchonIA().ChooseDiscard(hand, 9, rng);
    ASSERT_EQ(discard.cerrar, discard.carta == One("Kb"));
    blunders += !discard.cerrar;
  }
  // 11 in 100, of which one in eight hits the right card anyway.
  EXPECT_NEAR(blunders, 770, 60);
}

}  // namespace
}  // namespace merivalo::spanish_cards::chinchon
