/*
 * Turns cards into numbers, so that tricks, losses and legal answers come down to comparing or
 * filtering. Points come from a table by rank index, from 0 for the ace to 9 for the king, and the
 * other values build on them.
 */
#include "games/spanish_cards/common/trick_rules.h"

namespace merivalo::spanish_cards::UtilidadesBrisca {

int ObtValorCarta(Carta carta) {
  constexpr int kPointsByRank[] = {11, 0, 10, 0, 0, 0, 0, 2, 3, 4};
  return kPointsByRank[carta.Rank()];
}

int ObtValorCartaParaComparar(bool paloPinta, bool paloPrimero, Carta carta) {
  // Points and rank add at most 1100, below the 10000 for the suit led, so a lower weight cannot
  // outgrow a higher one.
  return (paloPinta ? 100000 : 0) + (paloPrimero ? 10000 : 0) + 100 * ObtValorCarta(carta) +
         carta.Rank();
}

int ObtValorCartaParaPerder(bool paloPinta, Carta carta) {
  // A trump two costs 61, between a plain king at 49 and a plain three at 102.
  return (paloPinta ? 60 : 0) + 10 * ObtValorCarta(carta) + carta.Rank();
}

int IBazaGanadora(const Cards& lCartas, Carta::ePalo paloPinta) {
  const auto best = std::ranges::max_element(lCartas, {}, [&](Carta carta) {
    return ObtValorCartaParaComparar(carta.palo == paloPinta, carta.palo == lCartas.front().palo,
                                     carta);
  });
  return static_cast<int>(best - lCartas.begin());
}

Carta SwapCardFor(Carta cartaPinta) {
  return {cartaPinta.palo, ObtValorCarta(cartaPinta) > 0 ? Carta::eNumero::n7 : Carta::eNumero::n2};
}

Cards TuteCartasPuedoTirar(Carta cartaMesa, const Cards& lCartas, Carta::ePalo pTriunfo) {
  const auto strength = [](Carta carta) { return ObtValorCartaParaComparar(false, false, carta); };
  const Cards following = Those(lCartas, [&](Carta c) { return c.palo == cartaMesa.palo; });
  const Cards beating =
      Those(following, [&](Carta c) { return strength(c) > strength(cartaMesa); });
  const Cards trumps = Those(lCartas, [&](Carta c) { return c.palo == pTriunfo; });
  // The strictest duty comes first, and the first that has a card binds; a hand with none may play
  // anything.
  for (const Cards& duty : {beating, following, trumps}) {
    if (!duty.empty()) return duty;
  }
  return lCartas;
}

}  // namespace merivalo::spanish_cards::UtilidadesBrisca
