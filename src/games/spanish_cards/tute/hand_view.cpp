/*
 * Hides a newly dealt card for a moment, and marks which cards of a hand are legal answers.
 */
#include "games/spanish_cards/tute/hand_view.h"

#include "games/spanish_cards/common/trick_rules.h"

namespace merivalo::spanish_cards::tute {

Routine Ctrl_CartaTute::MoverDesdeBaraja() {
  constexpr float kUnseenSeconds = 0.1f;
  Content().SetActive(false);
  co_await Seconds(kUnseenSeconds);
  Content().SetActive(true);
}

void Ctrl_ManoTute::ActualizarCartasJugales(Carta led, Carta::ePalo paloPinta) {
  const Cards legal = UtilidadesBrisca::TuteCartasPuedoTirar(led, ObtListaCartas(), paloPinta);
  // Sets the shade both ways, so cards shaded for an earlier trick are cleared when they become
  // legal.
  for (PlayingCard* view : lCartas) view->SetShaded(!Holds(legal, view->carta));
}

}  // namespace merivalo::spanish_cards::tute
