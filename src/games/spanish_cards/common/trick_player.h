#pragma once

#include <optional>

#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards {

// What a player knows when it is to play to a trick.
struct TrickTurn {
  Cards hand;
  Carta::ePalo trump;
  // Empty when it leads.
  std::optional<Carta> led;
};

// The base of the computer players of Brisca and Tute. Of equal cards it picks the first.
class TrickPlayer {
 public:
  virtual ~TrickPlayer() = default;

  // A play is random when a draw from 0 to 99 is at most this.
  int probRandom = 10;

  bool PlaysAtRandom(Rng& rng) const { return rng.Range(0, 100) <= probRandom; }
  Carta ChooseAtRandom(const TrickTurn& turn, Rng& rng) const { return rng.Pick(Candidates(turn)); }
  Carta Choose(const TrickTurn& turn) const { return turn.led ? Answer(turn) : Lead(turn); }

  // The cheapest card that it sees beating the led one. It overlooks the suit led, and so finds
  // only trumps, and nothing against a trump.
  Carta TirarPeorGanadora(const TrickTurn& turn) const;
  // The card that it minds least to lose.
  Carta TirarCartaPeor(const TrickTurn& turn) const;
  // The card with the fewest points.
  Carta TirarCartaMenorValor(const TrickTurn& turn) const;

 protected:
  // The cards that the rules let it play.
  virtual Cards Candidates(const TrickTurn& turn) const = 0;
  virtual Carta Lead(const TrickTurn& turn) const = 0;
  virtual void LogCartaPeor(const TrickTurn& turn) const = 0;

 private:
  Carta Answer(const TrickTurn& turn) const;
};

}  // namespace merivalo::spanish_cards
