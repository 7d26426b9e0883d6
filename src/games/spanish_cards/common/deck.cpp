/*
 * Builds the stock and deals from it. The front of lCartasRestantes is the top, so a draw takes
 * the first elements and the last one stays the bottom card until the rest are gone.
 */
#include "games/spanish_cards/common/deck.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace merivalo::spanish_cards {

Baraja::Baraja() {
  for (const Card card : SpanishCards()) {
    // The deck has no eights and nines.
    const int rank = card.rank <= 7 ? card.rank - 1 : card.rank - 3;
    // Ranks 1 to 7 become 0 to 6, and 10 to 12 become 7 to 9.
    lCartasRestantes.emplace_back(static_cast<Carta::ePalo>(card.suit),
                                  static_cast<Carta::eNumero>(rank));
  }
}

Cards Baraja::ObtCartas(int iCuantas) {
  if (iCuantas < 0 || iCuantas > std::ssize(lCartasRestantes)) {
    throw std::out_of_range(
        fmt::format("Cannot draw {} of {} cards", iCuantas, lCartasRestantes.size()));
  }
  const auto top = lCartasRestantes.begin();
  // The cards are copied out before the erase, which invalidates `top`.
  Cards drawn(top, top + iCuantas);
  lCartasRestantes.erase(top, top + iCuantas);
  return drawn;
}

void Baraja::ImprimirBaraja() const {
  const auto log_heading = [](std::string_view heading) {
    Log("--------");
    Log("{}", heading);
    Log("--------");
  };
  log_heading("BARAJA");
  for (const Carta carta : lCartasRestantes) {
    Log("> {} de {}", NameOf(carta.numero), NameOf(carta.palo));
  }
  log_heading("END BARAJA");
}

}  // namespace merivalo::spanish_cards
