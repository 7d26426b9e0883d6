#pragma once

#include <vector>

#include "games/common/cards/card_spread.h"
#include "games/spanish_cards/common/card_view.h"

namespace merivalo::spanish_cards {

// A player's cards, spread over its object's rectangle. `View` derives from Ctrl_Carta.
template <class View>
class Hand : public Component {
 public:
  Hand(bool cpu, SpreadOptions spread) : cpu(cpu), options_(spread) {}

  // In hand order.
  std::vector<View*> lCartas;
  // The computer's cards show their backs.
  const bool cpu;

  void IniciarCartas(const Cards& lCartasIni) { CambiarCartas(lCartasIni); }

  void CambiarCartas(const Cards& lCartasIni) {
    lCartas.clear();
    object().DestroyChildren();
    for (const Carta carta : lCartasIni) AddCarta(carta);
  }

  View& AddCarta(Carta cartaUltima) {
    View& view = NewView(object().Child("Card"));
    view.SetCarta(cartaUltima, !cpu);
    lCartas.push_back(&view);
    spread_->Settle(view.object());
    return view;
  }

  // The view lives on: it is the caller's to move or to destroy.
  void QuitarCarta(Carta cartaQ) { std::erase(lCartas, ObtCartaCtrl(cartaQ)); }

  void CambiarCarta(View& view, Carta carta2) { view.SetCarta(carta2, view.ver); }

  Cards ObtListaCartas() const { return CardsOf(lCartas); }

  // Null when the hand does not hold it.
  View* ObtCartaCtrl(Carta cartaQ) const {
    const auto found = std::ranges::find(lCartas, cartaQ, &View::carta);
    return found == lCartas.end() ? nullptr : *found;
  }

  void HacerCartarSeleccionables(bool seleccionables) {
    for (View* view : lCartas) view->elegible = seleccionables;
  }

  void ActualizarTurno(bool miTurno) {
    for (View* view : lCartas) view->SetShaded(!miTurno);
    ReordenarCartas();
  }

  // Each card lies to the right of the one before it in hand order, and covers it.
  void ReordenarCartas() {
    for (View* view : lCartas) view->object().BringToFront();
  }

 protected:
  void OnCreate() override { spread_ = &object().template Add<CardSpread>(options_); }

  virtual View& NewView(Object& card) { return card.Add<View>(); }

 private:
  SpreadOptions options_;
  CardSpread* spread_ = nullptr;
};

}  // namespace merivalo::spanish_cards
