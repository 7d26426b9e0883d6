/*
 * Checks a forty-card Spanish deck through fixed deals, a seeded shuffle and the log, so each run
 * repeats exactly.
 */
#include "games/spanish_cards/common/deck.h"

#include <gmock/gmock.h>

#include <set>

#include "games/spanish_cards/notation.h"
#include "support/engine_test.h"

namespace merivalo::spanish_cards {
namespace {

TEST(SpanishDeck, DealsFromTheTopAndRefusesMoreThanItHolds) {
  Baraja deck;
  EXPECT_EQ(deck.ObtCartas(11), CardsFrom("1o 2o 3o 4o 5o 6o 7o 10o 11o 12o 1e"));
  // After eleven cards 29 remain. The refused request for 30 must take none of them, or the deal
  // of 29 below would fail too.
  EXPECT_THROW(deck.ObtCartas(30), std::out_of_range);
  EXPECT_TRUE(deck.ObtCartas(0).empty());
  EXPECT_EQ(deck.ObtCartas(29).back(), CardFrom("12c"));
  EXPECT_TRUE(deck.lCartasRestantes.empty());
}

TEST(SpanishDeck, AShuffleKeepsEveryCardAndReachesEveryOrder) {
  Rng rng(1);
  Baraja deck;
  deck.Barajar(rng);
  EXPECT_NE(deck.lCartasRestantes, Baraja().lCartasRestantes);
  EXPECT_THAT(deck.lCartasRestantes, testing::UnorderedElementsAreArray(Baraja().lCartasRestantes));

  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    std::vector<int> list{1, 2, 3};
    // Three numbers have 6 orders, and a fair shuffle misses a given one in 100 tries with a
    // chance of (5/6)^100, about one in 80 million.
    orders.insert(Baraja::Shuffle(list, rng));
  }
  EXPECT_EQ(orders.size(), 6);
}

TEST_F(EngineTest, SpanishCardsAreNamedForThePicturesAndTheLog) {
  EXPECT_EQ(CardFrom("7o").ObtNombreCarta(), "n7 oros");
  EXPECT_EQ(CardFrom("7o").ObtSpriteCarta().Name(), "Cards/prop_Card7Coins");
  EXPECT_EQ(CardFrom("10b").ObtSpriteCarta().Name(), "Cards/prop_Card10Clubs");
  Baraja().ImprimirBaraja();
  EXPECT_EQ(log.Count("> caballo de espadas"), 1);
  EXPECT_EQ(log.Count("--------"), 4);
}

}  // namespace
}  // namespace merivalo::spanish_cards
