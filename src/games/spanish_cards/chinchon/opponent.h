#pragma once

#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards::chinchon {

// The computer player's decisions. It looks no further than the unmatched value of its own hand.
struct Ctrl_ChnchonIA {
  struct Discard {
    Carta carta;
    // The unmatched value that is left.
    int points;
    bool cerrar;
  };

  // A discard is random when a draw from 0 to 99 is at most this.
  int probRandom = 10;

  // True takes the top discard, which it does whenever that adds no points; false draws blind.
  static bool DecidirCartaCoger(Cards hand, Carta top_discard);
  // `iRonda` counts the discards of this hand, from 1 for the first.
  Discard ChooseDiscard(const Cards& hand, int iRonda, Rng& rng) const;
};

}  // namespace merivalo::spanish_cards::chinchon
