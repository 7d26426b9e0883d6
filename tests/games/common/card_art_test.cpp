/*
 * Builds the card back and each face of the Spanish and French decks, and compares their sizes and
 * names. Numbers outside either deck must give an empty sprite.
 */
#include "games/common/cards/card_art.h"

#include <set>

#include "support/engine_test.h"

namespace merivalo {
namespace {

TEST(CardArt, ComposesEveryCardUnderItsOwnNameFromPiecesThatExist) {
  // Opened before the first card is composed, so the final count covers them all.
  const LogCapture log;
  std::vector<Sprite> cards{CardBack()};
  for (int suit = 0; suit < 4; ++suit) {
    for (int number : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
      cards.push_back(SpanishCardFace(suit, number));
    for (int rank = 1; rank <= kKing; ++rank)
      cards.push_back(FrenchCardFace(FrenchSuit{suit}, rank));
  }
  std::set<std::string> names;
  for (const Sprite card : cards) {
    EXPECT_EQ(card.NaturalSize(), kCardSize) << card.Name();
    names.insert(card.Name());
  }
  // One back, 4 × 10 Spanish and 4 × 13 French faces; a shared name would shrink the set.
  EXPECT_EQ(names.size(), 1 + 40 + 52);
  EXPECT_EQ(log.Count("card piece"), 0);
}

TEST(CardArt, HasNoPictureOfACardThatDoesNotExist) {
  for (const Sprite card :
       {SpanishCardFace(0, 8), SpanishCardFace(0, 0), SpanishCardFace(4, 1), SpanishCardFace(-1, 1),
        FrenchCardFace(FrenchSuit::Hearts, 0), FrenchCardFace(FrenchSuit::Hearts, 14)}) {
    EXPECT_FALSE(card);
  }
}

}  // namespace
}  // namespace merivalo
