/*
 * Carries out what the card games share: restart, pause, the final result and cards in flight. The
 * panels are optional, so a call without its panel shows nothing.
 */
#include "games/spanish_cards/common/card_game.h"

#include "engine/core/scenes.h"
#include "games/spanish_cards/common/flying_card.h"
#include "games/spanish_cards/common/panels.h"

namespace merivalo::spanish_cards {

void Juego::Reiniciar() { Scenes::Reload(); }

void Juego::ClickPausa() {
  if (fixtures_.pausa) fixtures_.pausa->Pausar();
}

void Juego::Terminar(int puntosP1, int puntosP2, bool puntosMalos) {
  // The flag is set even if there is no result panel, and a second call leaves the first result
  // standing.
  if (std::exchange(terminado, true)) return;
  if (fixtures_.resultado) fixtures_.resultado->SetPuntos(puntosP1, puntosP2, puntosMalos);
}

Ctrl_CartaFake& Juego::CrearCartaFake(Vec2 vPos, Carta pCarta, bool vuelta) {
  auto& flying = fixtures_.goCanvas.Child("FlyingCard").Add<Ctrl_CartaFake>(fixtures_.cartaFake);
  flying.Iniciar(pCarta, vPos);
  if (vuelta) flying.Vuelta();
  return flying;
}

}  // namespace merivalo::spanish_cards
