#pragma once

#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards::escoba {

// What the cards of a take add up to.
inline constexpr int kTakeSum = 15;
inline constexpr Carta kGuindis{Carta::ePalo::oros, Carta::eNumero::n7};

constexpr bool IsCoin(Carta carta) { return carta.palo == Carta::ePalo::oros; }
constexpr bool IsSeven(Carta carta) { return carta.numero == Carta::eNumero::n7; }

// The points of a hand, row by row.
struct HandScore {
  Points escobas{};
  // The seven of coins.
  Points guindis{};
  // One point for the most, and another for all of them or, with the cards, for more than thirty.
  Points sevens{};
  Points coins{};
  Points cards{};

  Points Total() const;
};

namespace UtilidadesEscoba {

// From 1 to 10: the figures count 8, 9 and 10.
constexpr int ObtValorSuma(Carta carta) { return carta.Rank() + 1; }
int SumOf(const Cards& cards);

// Scores the cards that the two players took; it leaves the row of escobas at 0.
HandScore ObtPuntosJugadoresSinEscobas(const Cards& lCartasP1, const Cards& lCartasP2);

}  // namespace UtilidadesEscoba
}  // namespace merivalo::spanish_cards::escoba
