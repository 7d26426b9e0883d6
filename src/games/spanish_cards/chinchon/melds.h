#pragma once

#include <optional>
#include <vector>

#include "games/spanish_cards/common/card.h"

// The arithmetic of melds. A set is three or four cards of one rank; a run is three or more of one
// suit in a row, where the sota follows the seven.
namespace merivalo::spanish_cards::chinchon::UtilidadesChinchon {

using Groups = std::vector<Cards>;

// A hand split into melds and the cards that are left over, each sorted by rank.
struct Arrangement {
  Groups groups;
  Cards unmatched;

  // The melds and then the rest, in one row.
  Cards InOrder() const;
};

// From 1 for the ace to 10 for the rey.
constexpr int ValorEnChinchon(Carta carta) { return carta.Rank() + 1; }
int ValorSinEmparejar(const Cards& cards);

// By rank. Equal ranks keep their order.
Cards ObtCartasOrdenadas(Cards cards);
int ContVecesNumeroEnMano(const Cards& cards, Carta::eNumero numero);
std::optional<Carta> EstaCarta(const Cards& cards, Carta::ePalo palo, Carta::eNumero numero);
// The length of the stretch of its suit that `carta` is part of; 1 when it has no neighbour.
int CartaEstaEnEscalera(const Cards& cards, Carta carta);

// These take what they find out of `cards`.
Cards ObtCartasNum(Cards& cards, Carta::eNumero numero);
// The lower neighbours going down, the card, and the higher ones going up.
Cards ObtCartasEscalera(Cards& cards, Carta carta);
Groups ObtAgrupacionesEscalera(Cards& cards);
Groups ObtAgrupacionesParejas(Cards& cards);

// Greedy: all runs and then all sets, or the other way round.
Arrangement ObtAgrupamientoPrioridadEscaleras(const Cards& cards, bool prioridad_escaleras);
// The better of those two, and sets first when they are equal. No other split is tried.
Arrangement ObtMejorAgrupamiento(const Cards& cards);
int ValorMinSinEmparejar(const Cards& cards);

// Seven cards of one suit in a row. The log says why not.
bool TieneChinchon(const Cards& cards);

// A diagnostic: logs what each card could meld with, and gives the sorted hand as one group.
Groups ObtCartasAgrupadas(const Cards& cards);

}  // namespace merivalo::spanish_cards::chinchon::UtilidadesChinchon
