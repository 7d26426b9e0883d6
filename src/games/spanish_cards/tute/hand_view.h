#pragma once

#include "games/spanish_cards/common/hand.h"
#include "games/spanish_cards/common/playing_card.h"

namespace merivalo::spanish_cards::tute {

// A card of Tute.
class Ctrl_CartaTute : public PlayingCard {
 public:
  // Keeps it out of sight for a moment, as if it were on its way from the stock.
  Routine MoverDesdeBaraja();
};

// A hand of Tute, which can show what it may answer with.
class Ctrl_ManoTute : public Hand<PlayingCard> {
 public:
  using Hand::Hand;

  // Shades exactly the cards that may not answer `led`.
  void ActualizarCartasJugales(Carta led, Carta::ePalo paloPinta);

 private:
  PlayingCard& NewView(Object& card) override { return card.Add<Ctrl_CartaTute>(); }
};

}  // namespace merivalo::spanish_cards::tute
