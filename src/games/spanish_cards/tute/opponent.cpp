/*
 * Supplies the Tute part of the computer's decisions: which cards are legal, and what to lead.
 * Lead first looks for a card outside trumps that nothing left in its suit can beat, judged by the
 * cards of finished tricks, and otherwise falls back on TirarCartaPeor.
 */
#include "games/spanish_cards/tute/opponent.h"

#include "engine/core/log.h"
#include "games/spanish_cards/common/trick_rules.h"

namespace merivalo::spanish_cards::tute {

Cards Ctrl_IaTute::Candidates(const TrickTurn& turn) const {
  // With nothing led there is no duty to meet, so the whole hand is open.
  if (!turn.led) return turn.hand;
  return UtilidadesBrisca::TuteCartasPuedoTirar(*turn.led, turn.hand, turn.trump);
}

Carta Ctrl_IaTute::Lead(const TrickTurn& turn) const {
  const std::optional<Carta> winner = IntentarTirarCartaInicialGanadora(turn);
  return winner ? *winner : TirarCartaPeor(turn);
}

std::optional<Carta> Ctrl_IaTute::IntentarTirarCartaInicialGanadora(const TrickTurn& turn) const {
  for (const Carta carta : turn.hand) {
    if (carta.palo == turn.trump || !CartaMejorPosiblePalo(carta)) continue;
    Log(">Iniciando con posible ganadora");
    return carta;
  }
  return std::nullopt;
}

bool Ctrl_IaTute::CartaMejorPosiblePalo(Carta carta) const {
  using enum Carta::eNumero;
  // Goes from the strongest down and stops at the card itself. A caballo passes only when the 1,
  // the 3 and the rey of its suit have been played, while a 1 passes at once.
  for (const Carta::eNumero stronger : {n1, n3, rey, caballo, sota, n7, n6, n5, n4}) {
    if (stronger == carta.numero) break;
    if (!CartaYaTirada(stronger, carta.palo)) return false;
  }
  return true;
}

bool Ctrl_IaTute::CartaYaTirada(Carta::eNumero numAct, Carta::ePalo palo) const {
  return Holds(lCartasTiradas, {palo, numAct});
}

void Ctrl_IaTute::LogCartaPeor(const TrickTurn& turn) const {
  Log(">>IA<<  TirarCartaPeor Tute.Instance.lMano 2");
  Log(">>IA<<  lCartas {}", turn.hand.size());
  if (turn.led) Log(">>IA<<  dentro lCartas {}", Candidates(turn).size());
}

}  // namespace merivalo::spanish_cards::tute
