#pragma once

#include <string>

#include "games/spanish_cards/common/hand.h"

namespace merivalo {
class Label;
}

namespace merivalo::spanish_cards {

// A hand of plain cards to choose from, with its player's name and what that player has just said.
class Ctrl_Mano : public Hand<Ctrl_Carta> {
 public:
  // None of these may be a child of the hand's own object, which holds only cards.
  struct Parts {
    Label& txtJugador;
    // Marks the player who leads.
    Object& goMano;
    Object& goAccion;
    Object& goAccionOrdago;
    Label& txtAccion;
  };

  Ctrl_Mano(Parts parts, bool cpu) : Hand(cpu, {}), parts_(parts) {}

  void IniciarCartas(std::string sNombre, const Cards& lCartasIni, bool serMano);
  // It also destroys the view.
  void QuitarCarta(Carta carta);
  void BorrarCartas();
  void MostrarCartas();
  void SetMiTurno(bool miTurno) { ActualizarTurno(miTurno); }

  void MostrarAccion(std::string sAccion);
  void OcultarAccion();

 private:
  Parts parts_;
};

}  // namespace merivalo::spanish_cards
