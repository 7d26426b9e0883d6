#include "games/spanish_cards/common/deck.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace merivalo::spanish_cards {

Baraja::Baraja() {
  for (int i = 0; i < Carta::kSuits * Carta::kRanks; ++i) {
    lCartasRestantes.emplace_back(static_cast<Carta::ePalo>(i / Carta::kRanks),
                                  static_cast<Carta::eNumero>(i % Carta::kRanks));
  }
}

Cards Baraja::ObtCartas(int iCuantas) {
  if (iCuantas < 0 || iCuantas > std::ssize(lCartasRestantes)) {
    throw std::out_of_range(
        fmt::format("Cannot draw {} of {} cards", iCuantas, lCartasRestantes.size()));
  }
  const auto top = lCartasRestantes.begin();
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
