/*
 * Finds the runs and sets in a hand and values what is left over. The two greedy passes share
 * TakeMelds, which moves melds out of the list it is given, so the second pass sees only what the
 * first one left. ObtMejorAgrupamiento tries both orders on copies of the hand, and
 * ValorMinSinEmparejar reduces the better one to a number. TieneChinchon is a separate test that
 * does not use the passes.
 */
#include "games/spanish_cards/chinchon/melds.h"

#include <algorithm>

#include "engine/core/log.h"

namespace merivalo::spanish_cards::chinchon::UtilidadesChinchon {
namespace {

constexpr int kSmallestMeld = 3;
constexpr int kChinchonCards = 7;

// The unbroken neighbours of `carta` in its suit, going down (-1) or up (1).
Cards Neighbours(const Cards& cards, Carta carta, int direction) {
  Cards found;
  // Stops at the first gap: going up from 3 in 3-4-6 finds only the 4. Past either end of the
  // ranks no held card matches, which ends the loop too.
  for (int rank = carta.Rank() + direction;; rank += direction) {
    const auto next = EstaCarta(cards, carta.palo, static_cast<Carta::eNumero>(rank));
    if (!next) return found;
    found.push_back(*next);
  }
}

void Append(Cards& cards, const Cards& more) {
  cards.insert(cards.end(), more.begin(), more.end());
}

// `size_of` says how large a meld a card would give, and `take` takes that out of `cards`.
template <class SizeOf, class Take>
Groups TakeMelds(Cards& cards, SizeOf size_of, Take take) {
  Groups groups;
  // The index stays put after a meld is taken, because the cards behind it have moved up. A card
  // that was passed over need not be tried again, as taking others can only shrink the stretch or
  // set it belongs to.
  for (size_t i = 0; i < cards.size();) {
    if (size_of(cards[i]) >= kSmallestMeld) {
      // The callbacks receive the card by value, since they erase it from the list it was read
      // from. Sorting here puts runs in order, whatever order they were collected in.
      groups.push_back(ObtCartasOrdenadas(take(cards[i])));
    } else {
      ++i;
    }
  }
  return groups;
}

// The result is false in every case, so a check can log its reason and leave in one statement.
bool NoChinchon(std::string_view what) {
  Log(">> no chinchon: numero {} incorrecto", what);
  return false;
}

}  // namespace

Cards Arrangement::InOrder() const {
  Cards row;
  for (const Cards& group : groups) Append(row, group);
  Append(row, unmatched);
  return row;
}

int ValorSinEmparejar(const Cards& cards) {
  int value = 0;
  for (const Carta carta : cards) value += ValorEnChinchon(carta);
  return value;
}

Cards ObtCartasOrdenadas(Cards cards) {
  std::ranges::stable_sort(cards, {}, &Carta::numero);
  return cards;
}

int ContVecesNumeroEnMano(const Cards& cards, Carta::eNumero numero) {
  return static_cast<int>(std::ranges::count(cards, numero, &Carta::numero));
}

std::optional<Carta> EstaCarta(const Cards& cards, Carta::ePalo palo, Carta::eNumero numero) {
  const Carta wanted{palo, numero};
  return Holds(cards, wanted) ? std::optional(wanted) : std::nullopt;
}

int CartaEstaEnEscalera(const Cards& cards, Carta carta) {
  // The card itself is the 1 in the middle. It is counted without a check that `cards` holds it.
  return static_cast<int>(Neighbours(cards, carta, -1).size() + 1 +
                          Neighbours(cards, carta, 1).size());
}

Cards ObtCartasNum(Cards& cards, Carta::eNumero numero) {
  const auto of_rank = [numero](Carta carta) { return carta.numero == numero; };
  Cards taken = Those(cards, of_rank);
  std::erase_if(cards, of_rank);
  return taken;
}

Cards ObtCartasEscalera(Cards& cards, Carta carta) {
  // For the 5 in 3-4-5-6 this gives 4, 3, 5, 6. The cards are erased only after both directions
  // have been searched.
  Cards taken = Neighbours(cards, carta, -1);
  taken.push_back(carta);
  Append(taken, Neighbours(cards, carta, 1));
  std::erase_if(cards, [&](Carta held) { return Holds(taken, held); });
  return taken;
}

Groups ObtAgrupacionesEscalera(Cards& cards) {
  return TakeMelds(
      cards, [&](Carta carta) { return CartaEstaEnEscalera(cards, carta); },
      [&](Carta carta) { return ObtCartasEscalera(cards, carta); });
}

Groups ObtAgrupacionesParejas(Cards& cards) {
  return TakeMelds(
      cards, [&](Carta carta) { return ContVecesNumeroEnMano(cards, carta.numero); },
      [&](Carta carta) { return ObtCartasNum(cards, carta.numero); });
}

Arrangement ObtAgrupamientoPrioridadEscaleras(const Cards& cards, bool prioridad_escaleras) {
  Arrangement result{.unmatched = ObtCartasOrdenadas(cards)};
  // Runs the two passes once each, in the order asked for. Both work on result.unmatched, which
  // ends up holding the leftovers, still sorted because erasing keeps the order.
  for (const bool runs : {prioridad_escaleras, !prioridad_escaleras}) {
    const Groups found =
        runs ? ObtAgrupacionesEscalera(result.unmatched) : ObtAgrupacionesParejas(result.unmatched);
    result.groups.insert(result.groups.end(), found.begin(), found.end());
  }
  return result;
}

Arrangement ObtMejorAgrupamiento(const Cards& cards) {
  // The order matters when a card fits both kinds of meld. With 5-6-7 of one suit and two more
  // fives, runs first leaves 5 + 5 = 10 and sets first leaves 6 + 7 = 13, so runs first wins.
  Arrangement runs_first = ObtAgrupamientoPrioridadEscaleras(cards, true);
  Arrangement sets_first = ObtAgrupamientoPrioridadEscaleras(cards, false);
  if (ValorSinEmparejar(runs_first.unmatched) < ValorSinEmparejar(sets_first.unmatched)) {
    return runs_first;
  }
  return sets_first;
}

int ValorMinSinEmparejar(const Cards& cards) {
  return ValorSinEmparejar(ObtMejorAgrupamiento(cards).unmatched);
}

bool TieneChinchon(const Cards& cards) {
  // This check comes first, as front() below needs at least one card.
  if (cards.size() != kChinchonCards) return NoChinchon("cartas");
  if (std::ranges::count(cards, cards.front().palo, &Carta::palo) != kChinchonCards) {
    return NoChinchon("palo");
  }
  const Cards sorted = ObtCartasOrdenadas(cards);
  for (int i = 1; i < kChinchonCards; ++i) {
    Log(">>comparando {} - {}", NameOf(sorted[i - 1].numero), NameOf(sorted[i].numero));
    // Equal ranks fail as well as gaps, since each rank must be exactly one above the last.
    if (sorted[i].Rank() != sorted[i - 1].Rank() + 1) return NoChinchon("numeros");
  }
  return true;
}

Groups ObtCartasAgrupadas(const Cards& cards) {
  const Cards sorted = ObtCartasOrdenadas(cards);
  for (const Carta carta : sorted) {
    Log(">>Carta {}{} tieneNumsIguales:{} esta en escalera con:{}", NameOf(carta.numero),
        NameOf(carta.palo), ContVecesNumeroEnMano(sorted, carta.numero),
        CartaEstaEnEscalera(sorted, carta));
  }
  return {sorted};
}

}  // namespace merivalo::spanish_cards::chinchon::UtilidadesChinchon
