#pragma once

#include "games/spanish_cards/common/hand.h"
#include "games/spanish_cards/common/playing_card.h"

namespace merivalo::spanish_cards::escoba {

// A card of Escoba, which can be selected for a take.
class Ctrl_CartaEscoba : public PlayingCard {
 public:
  bool Seleccionado() const { return goSeleccionada->ActiveSelf(); }
  // It is silent when `automatico`.
  void SetSeleccionado(bool selec, bool automatico);
  // Shakes its head: the cards do not make fifteen.
  void ShowError();

 private:
  void OnCreate() override;

  Object* goSeleccionada = nullptr;
};

using Ctrl_ManoEscoba = Hand<Ctrl_CartaEscoba>;

// A gold frame with a tick, on a card's picture.
Object& AddSelectionMarker(Object& card);

}  // namespace merivalo::spanish_cards::escoba
