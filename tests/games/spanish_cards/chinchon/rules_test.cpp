/*
 * Checks the rules without a running game: how a hand is split into melds and valued, how the
 * stock is renewed, how a hand and the match are scored, and how the computer draws, discards and
 * closes. Hands are written in the short card notation. The value of the unmatched cards links the
 * parts, since the scoring, the choice of a draw and the decision to close depend on it.
 */
#include "games/spanish_cards/chinchon/rules.h"

#include "games/spanish_cards/chinchon/melds.h"
#include "games/spanish_cards/chinchon/opponent.h"
#include "games/spanish_cards/notation.h"
#include "support/engine_test.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

using namespace UtilidadesChinchon;

// Sets first and runs first are both tried, and the lower remainder wins. For 5o 6o 7o 7c 7e, sets
// first leaves 5 + 6 = 11 and runs first leaves 7 + 7 = 14, so the sevens stay together. With 12o
// 11o 10o 10c 10e the run wins, 16 against 19. A 10 follows a 7, and a 12 does not lead on to a 1.
TEST(ChinchonMelds, PicksTheBetterOfTwoGreedyArrangements) {
  const struct {
    const char* hand;
    Groups groups;
    const char* unmatched;
    int value;
  } cases[] = {
      {"", {}, "", 0},
      {"5o 6o 7o 7c 7e", {CardsFrom("7o 7c 7e")}, "5o 6o", 11},
      {"12o 11o 10o 10c 10e", {CardsFrom("10o 11o 12o")}, "10c 10e", 16},
      {"10b 5b 7b 4b 6b", {CardsFrom("4b 5b 6b 7b 10b")}, "", 0},
      {"3o 3e 3b 3c", {CardsFrom("3o 3e 3b 3c")}, "", 0},
      {"11c 12c 1c", {}, "1c 11c 12c", 20},
      // Equal values: sets first.
      {"2o 3o 4o 3e 3b", {CardsFrom("3o 3e 3b")}, "2o 4o", 6},
      {"1c 2c 3c 12o 12e 12b 2e", {CardsFrom("12o 12e 12b"), CardsFrom("1c 2c 3c")}, "2e", 2},
      // Only runs first leaves three fours for a set.
      {"4o 5o 6o 4e 4b 4c", {CardsFrom("4o 5o 6o"), CardsFrom("4e 4b 4c")}, "", 0},
  };
  for (const auto& [hand, groups, unmatched, value] : cases) {
    const Arrangement best = ObtMejorAgrupamiento(CardsFrom(hand));
    EXPECT_EQ(best.groups, groups) << hand;
    EXPECT_EQ(best.unmatched, CardsFrom(unmatched)) << hand;
    EXPECT_EQ(ValorMinSinEmparejar(CardsFrom(hand)), value) << hand;
  }
}

TEST(ChinchonMelds, TakesAStretchOutwardsFromItsCard) {
  Cards cards = CardsFrom("2o 3o 4o 5o 6o 4e 10o");
  // The result lists the cards below the given one first, going down, then the card itself and
  // those above it. They are removed from the hand passed in; 10o stays because 7o is missing.
  EXPECT_EQ(ObtCartasEscalera(cards, CardFrom("4o")), CardsFrom("3o 2o 4o 5o 6o"));
  EXPECT_EQ(cards, CardsFrom("4e 10o"));
}

TEST(ChinchonMelds, AChinchonIsSevenOfOneSuitInARow) {
  const LogCapture log;
  EXPECT_TRUE(TieneChinchon(CardsFrom("4b 2b 3b 6b 10b 5b 7b")));
  // The sota follows the seven directly, as the pack has no eight or nine.
  EXPECT_EQ(log.Count(">>comparando n7 - sota"), 1);
  // One row for each reason to refuse: six cards only, one card of another suit, and a gap at 4.
  for (const auto& [hand, reason] : {std::pair{"2b 3b 4b 5b 6b 7b", "cartas"},
                                     {"4b 2b 3b 6c 10b 5b 7b", "palo"},
                                     {"1b 2b 3b 5b 6b 7b 10b", "numeros"}}) {
    EXPECT_FALSE(TieneChinchon(CardsFrom(hand))) << hand;
    EXPECT_EQ(log.Count(std::string("numero ") + reason + " incorrecto"), 1) << hand;
  }
}

TEST(ChinchonMelds, TheDiagnosticLogsEachCardsProspects) {
  const LogCapture log;
  EXPECT_EQ(ObtCartasAgrupadas(CardsFrom("7o 7e 6o")), Groups{CardsFrom("6o 7o 7e")});
  // Both counts include the card itself: 7o and 7e share a number, 6o and 7o make a stretch of
  // two.
  EXPECT_EQ(log.Count(">>Carta n7oros tieneNumsIguales:2 esta en escalera con:2"), 1);
}

TEST(ChinchonRules, AnEmptyStockIsMadeFromAllDiscardsButTheTopOne) {
  Rng rng(1);
  Baraja deck;
  deck.lCartasRestantes.clear();
  deck.lCartasDescarte = CardsFrom("1o 2o 3o 12c");
  Cards rest{DrawFromStock(deck, rng)};
  EXPECT_EQ(deck.lCartasDescarte, CardsFrom("12c"));
  rest.insert(rest.end(), deck.lCartasRestantes.begin(), deck.lCartasRestantes.end());
  // The renewed stock may come in any order, so the drawn card and the rest are put together and
  // sorted before comparing.
  EXPECT_EQ(ObtCartasOrdenadas(rest), CardsFrom("1o 2o 3o"));
}

TEST(ChinchonRules, OnlyACleanCloseEarnsTheBonus) {
  EXPECT_EQ(HandPoints({0, 0}, kHuman, false), (Points{-10, 0}));
  EXPECT_EQ(HandPoints({0, 0}, kComputer, false), (Points{0, -10}));
  // The same clean hand earns no bonus once the last argument, cards laid off, is true.
  EXPECT_EQ(HandPoints({0, 21}, kHuman, true), (Points{0, 21}));
  EXPECT_EQ(HandPoints({4, 0}, kHuman, false), (Points{4, 0}));
  EXPECT_EQ(ScoreLine(37, -10), "37 - 10 = 27");
  EXPECT_EQ(ScoreLine(-10, 0), "-10 + 0 = -10");
}

TEST(ChinchonRules, TheMatchEndsWithOneTotalAboveTheLimitAndOneBelow) {
  for (const Points over : {Points{105, 98}, {-20, 101}}) EXPECT_TRUE(MatchOver(over));
  // A total of exactly 100 is neither above nor below the limit, and with both players above it
  // the match goes on.
  for (const Points on : {Points{105, 100}, {105, 110}, {100, 0}}) EXPECT_FALSE(MatchOver(on));
}

TEST(ChinchonOpponent, TakesTheDiscardUnlessThatAddsPoints) {
  // The unmatched cards are worth 7 + 7 + 9 + 10 = 33. Taking 7c lowers that to 19, 4o joins the
  // run and leaves it at 33, and 1e would raise it to 34 and is refused.
  const Cards hand = CardsFrom("1o 2o 3o 7e 7b 11c 12b");
  EXPECT_TRUE(Ctrl_ChnchonIA::DecidirCartaCoger(hand, CardFrom("7c")));
  EXPECT_TRUE(Ctrl_ChnchonIA::DecidirCartaCoger(hand, CardFrom("4o")));
  EXPECT_FALSE(Ctrl_ChnchonIA::DecidirCartaCoger(hand, CardFrom("1e")));
}

TEST(ChinchonOpponent, ClosesFromTheSixthDiscardOnWithFivePointsAtMost) {
  Rng rng(1);
  // A negative probability rules out random discards, so the choices below do not depend on the
  // seed.
  const Ctrl_ChnchonIA careful{.probRandom = -1};
  const Cards hand = CardsFrom("1o 2o 3o 7e 7b 7c 12b 5c");
  EXPECT_EQ(careful.ChooseDiscard(hand, 5, rng).carta, CardFrom("12b"));
  EXPECT_FALSE(careful.ChooseDiscard(hand, 5, rng).cerrar);
  // Without the 12b only 5c is left over, which is just within the limit of five points. With 6c
  // in its place the hand may not close.
  EXPECT_TRUE(careful.ChooseDiscard(hand, 6, rng).cerrar);
  EXPECT_FALSE(careful.ChooseDiscard(CardsFrom("1o 2o 3o 7e 7b 7c 12b 6c"), 6, rng).cerrar);
}

TEST(ChinchonOpponent, SometimesDiscardsAtRandomAndThenDoesNotClose) {
  Rng rng(1);
  const Cards hand = CardsFrom("4o 5o 6o 7e 7b 7c 12b 5c");
  int blunders = 0;
  for (int turn = 0; turn < 8000; ++turn) {
    const auto discard = Ctrl_ChnchonIA().ChooseDiscard(hand, 9, rng);
    ASSERT_EQ(discard.cerrar, discard.carta == CardFrom("12b"));
    // The ninth discard is late enough to close, so a turn without a close was a random one. A
    // random pick of the 12b closes too and is not counted.
    blunders += !discard.cerrar;
  }
  // 11 in 100, of which one in eight hits the right card anyway.
  EXPECT_NEAR(blunders, 770, 60);
}

}  // namespace
}  // namespace merivalo::spanish_cards::chinchon
