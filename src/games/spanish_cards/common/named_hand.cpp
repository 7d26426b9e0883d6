/*
 * Fills and empties a named hand and drives the labels and marks around it. The base class handles
 * the cards; this code adds the destruction of a removed view and the player's spoken action.
 */
#include "games/spanish_cards/common/named_hand.h"

#include "engine/render/label.h"

namespace merivalo::spanish_cards {

void Ctrl_Mano::IniciarCartas(std::string sNombre, const Cards& lCartasIni, bool serMano) {
  parts_.txtJugador.SetText(std::move(sNombre));
  CambiarCartas(lCartasIni);
  parts_.goMano.SetActive(serMano);
}

void Ctrl_Mano::QuitarCarta(Carta carta) {
  // The view is looked up first, because the base call below takes it out of lCartas. A card that
  // is not held changes nothing.
  Ctrl_Carta* view = ObtCartaCtrl(carta);
  if (!view) return;
  Hand::QuitarCarta(carta);
  view->object().Destroy();
}

void Ctrl_Mano::BorrarCartas() {
  parts_.goMano.SetActive(false);
  CambiarCartas({});
}

void Ctrl_Mano::MostrarCartas() {
  OcultarAccion();
  for (Ctrl_Carta* view : lCartas) view->MostrarCarta();
}

void Ctrl_Mano::MostrarAccion(std::string sAccion) {
  parts_.txtAccion.SetText(std::move(sAccion));
  parts_.goAccion.SetActive(true);
}

void Ctrl_Mano::OcultarAccion() {
  parts_.goAccion.SetActive(false);
  parts_.goAccionOrdago.SetActive(false);
}

}  // namespace merivalo::spanish_cards
