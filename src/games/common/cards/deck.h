#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace merivalo {

// A playing card of any deck: a rank from 1 and a suit from 0, in the deck's own order.
struct Card {
  int rank = 1;
  int suit = 0;

  constexpr bool operator==(const Card&) const = default;
};

// The 52 of the French deck: suits in FrenchSuit's order, ranks 1 (the ace) to 13 (the king).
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

// A stock of cards: built from a list, shuffled from a generator, drawn from the top. The top
// card comes first.
template <class C = Card>
class Deck {
 public:
  explicit Deck(std::vector<C> cards = {}) : cards_(std::move(cards)) {}

  const std::vector<C>& Cards() const { return cards_; }
  std::size_t Size() const { return cards_.size(); }
  bool Empty() const { return cards_.empty(); }

  void Shuffle(Rng& rng) { ShuffleFromFront(cards_, rng); }
  // The top card, taken off; none from an empty stock.
  std::optional<C> Draw() {
    if (cards_.empty()) return std::nullopt;
    C top = cards_.front();
    cards_.erase(cards_.begin());
    return top;
  }
  // Up to `count` cards off the top, in order.
  std::vector<C> Draw(std::size_t count) {
    count = std::min(count, cards_.size());
    std::vector<C> taken(cards_.begin(), cards_.begin() + static_cast<std::ptrdiff_t>(count));
    cards_.erase(cards_.begin(), cards_.begin() + static_cast<std::ptrdiff_t>(count));
    return taken;
  }
  // Puts cards back under the stock, as a refill from the discards does.
  void PutUnder(const std::vector<C>& cards) {
    cards_.insert(cards_.end(), cards.begin(), cards.end());
  }
  void PutOnTop(C card) { cards_.insert(cards_.begin(), card); }

 private:
  std::vector<C> cards_;
};

}  // namespace merivalo
