#pragma once

#include "games/common/cards/deck.h"
#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards {

// A stock and a discard pile.
class Baraja {
 public:
  // All forty cards in order, suit by suit.
  Baraja();

  // The top card comes first.
  Cards lCartasRestantes;
  // The top card comes last.
  Cards lCartasDescarte;

  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list, Rng& rng) {
    return ShuffleFromFront(list, rng);
  }

  void Barajar(Rng& rng) { Shuffle(lCartasRestantes, rng); }
  // Takes cards off the top. Throws std::out_of_range, and takes none, when there are too few.
  Cards ObtCartas(int iCuantas);
  Carta Draw() { return ObtCartas(1).front(); }
  void AddCartaDescarte(Carta carta) { lCartasDescarte.push_back(carta); }
  void ImprimirBaraja() const;
};

}  // namespace merivalo::spanish_cards
