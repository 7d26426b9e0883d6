#pragma once

#include <vector>

#include "engine/core/random.h"

namespace merivalo {

// A playing card of any deck: a rank from 1 and a suit from 0, in the deck's own order.
struct Card {
  int rank = 1;
  int suit = 0;

  constexpr bool operator==(const Card&) const = default;
};

// The decks in the order in which a new one lies before its shuffle, suit by suit. The 52 of the
// French deck: ranks 1 (the ace) to 13 (the king).
std::vector<Card> FrenchCards();
// The 40 of the Spanish deck: four suits, ranks 1 to 7 and 10 to 12.
std::vector<Card> SpanishCards();

// Fisher-Yates from the front: the order in which every card game of the app has always shuffled,
// so a seed gives the same deal.
template <class T>
std::vector<T>& ShuffleFromFront(std::vector<T>& list, Rng& rng) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[rng.Range(i, count)]);
  return list;
}

}  // namespace merivalo
