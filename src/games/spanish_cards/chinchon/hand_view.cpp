/*
 * Joins a player's card views to the hand's events and moves cards between them. Each new view
 * passes its taps and drops on to the hand, and takes drops of other cards of the same hand.
 * Reordering and swapping leave the views where they are and exchange the cards they show, then
 * slide the pictures in from the old places.
 */
#include "games/spanish_cards/chinchon/hand_view.h"

#include <algorithm>

#include "shell/kit/drag_drop.h"

namespace merivalo::spanish_cards::chinchon {

Ctrl_CartaPoker& Ctrl_ManoChinchon::NewView(Object& card) {
  auto& view = card.Add<Ctrl_CartaPoker>();
  view.on_tapped = {this, [this, &view] { OnCardTapped(view); }};
  view.on_dropped = {
      this, [this, &view](DropTarget& target, Vec2 world) { OnCardDropped(view, target, world); }};
  // Another card of the hand that the finger lets go over trades places with it.
  card.Add<DropTarget>().SetRule(this, [this, &view](const Draggable& item) {
    // Neighbouring cards may overlap, so only the topmost one under the pointer accepts.
    return Holds(item) && CardAt(item.PointerPosition()) == &view;
  });
  return view;
}

Ctrl_CartaPoker& Ctrl_ManoChinchon::AddCarta(Carta carta, bool mostrada) {
  Ctrl_CartaPoker& view = Hand::AddCarta(carta);
  view.cartaMostrada = mostrada;
  view.on_arriving = {this, [this, &view] { OnCardArriving(view); }};
  return view;
}

void Ctrl_ManoChinchon::QuitarCarta(Carta carta) {
  // Looked up before the removal, while the hand can still find it. Null when the card is not
  // held.
  Ctrl_CartaPoker* view = ObtCartaCtrl(carta);
  Hand::QuitarCarta(carta);
  if (view) view->object().DestroyAtOnce();
}

void Ctrl_ManoChinchon::CambiarCartas(const Cards& cards, bool inicial) {
  if (inicial) {
    Hand::CambiarCartas(cards);
    // These come from nowhere, so there is no flight to wait for.
    for (const Ctrl_CartaPoker* view : lCartas) view->Content().SetActive(true);
  } else {
    // The old order, kept because SetCarta overwrites the cards one by one. A card that moves from
    // index 4 to 0 slides to view 0 from the place of view 4.
    const Cards before = ObtListaCartas();
    for (size_t i = 0; i < cards.size(); ++i) {
      const auto old_place = std::ranges::find(before, cards[i]) - before.begin();
      lCartas[i]->SetCarta(cards[i], true);
      lCartas[i]->SlideFrom(lCartas[old_place]->object().WorldPosition());
    }
  }
}

void Ctrl_ManoChinchon::IntercambiarCartas(Ctrl_CartaPoker& a, Ctrl_CartaPoker& b) {
  const Carta first = a.carta;
  a.SetCarta(b.carta, true);
  b.SetCarta(first, true);
  // This reads where a's picture is now, so it must come before a's own slide moves that picture.
  b.SlideFrom(a.Content().WorldPosition());
  a.SlideFrom(b.object().WorldPosition());
}

Ctrl_CartaPoker* Ctrl_ManoChinchon::CardAt(Vec2 world) const {
  for (auto view = lCartas.rbegin(); view != lCartas.rend(); ++view) {
    if ((*view)->LiesAt(world)) return *view;
  }
  return nullptr;
}

bool Ctrl_ManoChinchon::Holds(const Draggable& item) const {
  return std::ranges::find(lCartas, item.object().Get<Ctrl_CartaPoker>()) != lCartas.end();
}

}  // namespace merivalo::spanish_cards::chinchon
