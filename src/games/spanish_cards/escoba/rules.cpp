/*
 * Adds up card values and turns the cards that each player took into the points of a hand, all but
 * the escobas, which the caller has to fill in before Total is complete.
 */
#include "games/spanish_cards/escoba/rules.h"

namespace merivalo::spanish_cards::escoba {

Points HandScore::Total() const {
  Points total{};
  for (const Points& row : {escobas, guindis, sevens, coins, cards}) {
    for (const int player : {kHuman, kComputer}) total[player] += row[player];
  }
  return total;
}

namespace UtilidadesEscoba {

int SumOf(const Cards& cards) {
  int sum = 0;
  for (const Carta carta : cards) sum += ObtValorSuma(carta);
  return sum;
}

HandScore ObtPuntosJugadoresSinEscobas(const Cards& lCartasP1, const Cards& lCartasP2) {
  // Each comparison gives 0 or 1. Of the four sevens, 3 to 1 scores 1 to 0, 4 to 0 scores 2 to 0,
  // and 2 to 2 scores nothing for either.
  const auto row = [&](auto counts, int for_second_point) {
    const auto first = std::ranges::count_if(lCartasP1, counts);
    const auto second = std::ranges::count_if(lCartasP2, counts);
    return Points{(first > second) + (first >= for_second_point),
                  (second > first) + (second >= for_second_point)};
  };
  // 30 cards against 10 score one point, 31 against 9 score two.
  constexpr int kNearlyAllCards = 31;
  return {.guindis = {Holds(lCartasP1, kGuindis), Holds(lCartasP2, kGuindis)},
          .sevens = row(IsSeven, Carta::kSuits),
          .coins = row(IsCoin, Carta::kRanks),
          .cards = row([](Carta) { return true; }, kNearlyAllCards)};
}

}  // namespace UtilidadesEscoba
}  // namespace merivalo::spanish_cards::escoba
