/*
 * Builds the two unshuffled decks suit by suit: the French card at index i has suit i / 13 and
 * rank i % 13 + 1, so index 13 is the ace of suit 1.
 */
#include "games/common/cards/deck.h"

namespace merivalo {

std::vector<Card> FrenchCards() {
  std::vector<Card> cards;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) cards.push_back({rank, suit});
  }
  return cards;
}

std::vector<Card> SpanishCards() {
  std::vector<Card> cards;
  for (int suit = 0; suit < 4; ++suit) {
    for (const int rank : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}) cards.push_back({rank, suit});
  }
  return cards;
}

}  // namespace merivalo
