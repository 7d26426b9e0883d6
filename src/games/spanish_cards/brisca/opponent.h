#pragma once

#include "games/spanish_cards/common/trick_player.h"

namespace merivalo::spanish_cards::brisca {

// Brisca's computer player. It may play any card, remembers nothing and leads its worst.
class Ctrl_IaBrisca : public TrickPlayer {
 private:
  Cards Candidates(const TrickTurn& turn) const override { return turn.hand; }
  Carta Lead(const TrickTurn& turn) const override { return TirarCartaPeor(turn); }
  void LogCartaPeor(const TrickTurn& turn) const override;
};

}  // namespace merivalo::spanish_cards::brisca
