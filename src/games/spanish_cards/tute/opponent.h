#pragma once

#include "games/spanish_cards/common/trick_player.h"

namespace merivalo::spanish_cards::tute {

// Tute's computer player. It keeps to the legal answers, and remembers what has been played, so
// that it can lead a card that has become the best of its suit.
class Ctrl_IaTute : public TrickPlayer {
 public:
  // The cards of the finished tricks.
  Cards lCartasTiradas;

  // The first such card that is no trump.
  std::optional<Carta> IntentarTirarCartaInicialGanadora(const TrickTurn& turn) const;
  // All stronger cards of its suit have been played.
  bool CartaMejorPosiblePalo(Carta carta) const;
  bool CartaYaTirada(Carta::eNumero numAct, Carta::ePalo palo) const;

 private:
  Cards Candidates(const TrickTurn& turn) const override;
  Carta Lead(const TrickTurn& turn) const override;
  void LogCartaPeor(const TrickTurn& turn) const override;
};

}  // namespace merivalo::spanish_cards::tute
