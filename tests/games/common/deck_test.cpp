/*
 * Shuffles both decks with equal seeds and compares the deals with each other and with the
 * unshuffled deck.
 */
#include "games/common/cards/deck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace merivalo {
namespace {

TEST(Deck, HoldsEachCardOnceAndASeedGivesTheSameDeal) {
  for (const auto& cards : {FrenchCards(), SpanishCards()}) {
    auto deal = cards, again = cards;
    Rng first(11), second(11);
    ShuffleFromFront(deal, first);
    ShuffleFromFront(again, second);
    EXPECT_EQ(deal, again);
    EXPECT_NE(deal, cards);
    // Ranks stay below 100, so each suit keeps its own range: suit 2, rank 7 gives 207.
    const auto order = [](Card card) { return card.suit * 100 + card.rank; };
    std::ranges::sort(deal, {}, order);
    auto original = cards;
    std::ranges::sort(original, {}, order);
    EXPECT_EQ(deal, original);
  }
  EXPECT_EQ(FrenchCards().size(), 52);
  EXPECT_EQ(SpanishCards().size(), 40);
}

}  // namespace
}  // namespace merivalo
