#pragma once

#include "games/spanish_cards/chinchon/card_view.h"
#include "games/spanish_cards/common/hand.h"

namespace merivalo::spanish_cards::chinchon {

// One player's cards.
class Ctrl_ManoChinchon : public Hand<Ctrl_CartaPoker> {
 public:
  using Hand::Hand;

  // A card was dealt or drawn into the hand, and is unseen until a flying card has reached it.
  Event<Ctrl_CartaPoker&> OnCardArriving;
  Event<Ctrl_CartaPoker&> OnCardTapped;
  // With the place that took it and where the finger let go.
  Event<Ctrl_CartaPoker&, DropTarget&, Vec2> OnCardDropped;

  Ctrl_CartaPoker& AddCarta(Carta carta, bool mostrada);
  // It also destroys the view.
  void QuitarCarta(Carta carta);
  // With `inicial` the views are made anew; without, `cards` are those held, in a new order.
  void CambiarCartas(const Cards& cards, bool inicial);
  void IntercambiarCartas(Ctrl_CartaPoker& a, Ctrl_CartaPoker& b);

  // The topmost card whose place is at a world position. Null when there is none.
  Ctrl_CartaPoker* CardAt(Vec2 world) const;
  bool Holds(const Draggable& item) const;

 private:
  Ctrl_CartaPoker& NewView(Object& card) override;
};

}  // namespace merivalo::spanish_cards::chinchon
