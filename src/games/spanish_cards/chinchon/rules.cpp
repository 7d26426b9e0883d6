/*
 * Holds the rules of chinchon as free functions without state of their own: the caller passes in
 * the deck, the random source and the scores. Unmatched values come from UtilidadesChinchon, and
 * HandPoints turns them into what the totals gain or lose.
 */
#include "games/spanish_cards/chinchon/rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "games/spanish_cards/chinchon/melds.h"

namespace merivalo::spanish_cards::chinchon {

Baraja NewDeck(Rng& rng) {
  Baraja deck;
  deck.Barajar(rng);
  deck.AddCartaDescarte(deck.Draw());
  return deck;
}

Carta DrawFromStock(Baraja& deck, Rng& rng) {
  if (deck.lCartasRestantes.empty()) {
    Cards& discards = deck.lCartasDescarte;
    // At least one discard must be there, as end() - 1 needs a last card. Of five discards, four
    // go back into the stock and the fifth stays face up.
    deck.lCartasRestantes.assign(discards.begin(), discards.end() - 1);
    discards.erase(discards.begin(), discards.end() - 1);
    deck.Barajar(rng);
  }
  return deck.Draw();
}

int PuntosCerrarConCarta(Cards hand, Carta carta) {
  std::erase(hand, carta);
  return UtilidadesChinchon::ValorMinSinEmparejar(hand);
}

bool FitsMeld(Cards meld, Carta carta) {
  meld.push_back(carta);
  // Nothing is left unmatched only if the added card belongs with the others.
  return UtilidadesChinchon::ValorMinSinEmparejar(meld) == 0;
}

Points HandPoints(Points unmatched, int closer, bool closer_laid_off) {
  if (unmatched[closer] == 0 && !closer_laid_off) unmatched[closer] = kCleanClosePoints;
  return unmatched;
}

bool MatchOver(Points totals) {
  // 104 against 97 ends the match, but 104 against 100 does not, and neither does 100 against 40.
  return std::ranges::max(totals) > kPointLimit && std::ranges::min(totals) < kPointLimit;
}

std::string ScoreLine(int total, int points) {
  return fmt::format("{} {} {} = {}", total, points < 0 ? '-' : '+', std::abs(points),
                     total + points);
}

}  // namespace merivalo::spanish_cards::chinchon
