/*
 * Decides for the computer which pile to draw from, what to discard and whether to close. Both
 * decisions compare unmatched values, and chance enters only in the discard.
 */
#include "games/spanish_cards/chinchon/opponent.h"

#include <limits>

#include "games/spanish_cards/chinchon/melds.h"
#include "games/spanish_cards/chinchon/rules.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

constexpr int kFirstRoundToClose = 6;

}  // namespace

bool Ctrl_ChnchonIA::DecidirCartaCoger(Cards hand, Carta top_discard) {
  // The hand is a copy, so adding the discard leaves the caller's cards alone. With 4 and 4
  // unmatched, a third 4 lowers 8 to 0 and is taken; a 2 that fits nowhere makes it 10 and is
  // refused.
  const int without = UtilidadesChinchon::ValorMinSinEmparejar(hand);
  hand.push_back(top_discard);
  return UtilidadesChinchon::ValorMinSinEmparejar(hand) <= without;
}

Ctrl_ChnchonIA::Discard Ctrl_ChnchonIA::ChooseDiscard(const Cards& hand, int iRonda,
                                                      Rng& rng) const {
  Carta choice = hand.front();
  int lowest = std::numeric_limits<int>::max();
  for (const Carta carta : hand) {
    const int points = PuntosCerrarConCarta(hand, carta);
    // A later card that ties replaces the choice on draws of 51 to 99.
    if (points < lowest || (points == lowest && rng.Range(0, 100) > 50)) {
      choice = carta;
      lowest = points;
    }
  }
  if (rng.Range(0, 100) <= probRandom) choice = rng.Pick(hand);

  // Worked out again because the random pick may have replaced the best card, and closing depends
  // on the card really discarded.
  const int points = PuntosCerrarConCarta(hand, choice);
  return {choice, points, points <= kMostPointsToClose && iRonda >= kFirstRoundToClose};
}

}  // namespace merivalo::spanish_cards::chinchon
