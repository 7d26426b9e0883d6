#include "games/common/cards/deck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace merivalo {
namespace {

TEST(Deck, HoldsEachCardOnceAndASeedGivesTheSameDeal) {
  for (const auto& cards : {FrenchCards(), SpanishCards()}) {
    Deck<> deck(cards);
    Rng first(11), second(11);
    deck.Shuffle(first);
    Deck<> again(cards);
    again.Shuffle(second);
    EXPECT_EQ(deck.Cards(), again.Cards());
    auto sorted = deck.Cards();
    std::ranges::sort(sorted, {}, [](Card card) { return card.suit * 100 + card.rank; });
    auto original = cards;
    std::ranges::sort(original, {}, [](Card card) { return card.suit * 100 + card.rank; });
    EXPECT_EQ(sorted, original);
  }
  EXPECT_EQ(FrenchCards().size(), 52);
  EXPECT_EQ(SpanishCards().size(), 40);
}

TEST(Deck, DrawsFromTheTopAndNeverPastTheBottom) {
  Deck<> deck({{1, 0}, {2, 0}, {3, 0}});
  EXPECT_EQ(deck.Draw(), (Card{1, 0}));
  EXPECT_EQ(deck.Draw(5), (std::vector<Card>{{2, 0}, {3, 0}}));
  EXPECT_FALSE(deck.Draw());
  deck.PutUnder({{9, 1}});
  deck.PutOnTop({8, 1});
  EXPECT_EQ(deck.Draw(2), (std::vector<Card>{{8, 1}, {9, 1}}));
}

}  // namespace
}  // namespace merivalo
