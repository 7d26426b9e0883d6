/*
 * Shows one card of a Chinchon hand and lets it be dragged. The object itself marks the place in
 * the hand and is what the finger carries, while Content is what is seen and slides on its own.
 * After a drop the object jumps home at once and Content slides after it, so the rest of the game
 * finds the card in its place.
 */
#include "games/spanish_cards/chinchon/card_view.h"

#include "engine/render/image.h"
#include "games/common/cards/card_art.h"
#include "shell/kit/drag_drop.h"
#include "shell/kit/theme.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

constexpr float kRaise = 18;
constexpr float kSlideSeconds = 0.18f;

// By Carta::ePalo.
constexpr FrenchSuit kFrenchSuits[] = {FrenchSuit::Clubs, FrenchSuit::Diamonds, FrenchSuit::Hearts,
                                       FrenchSuit::Spades};

}  // namespace

Sprite FrenchFaceOf(Carta carta) {
  // The sota gives 0 and so the jack, and the two ranks after it give kJack + 1 and kJack + 2.
  // Lower cards keep their face value.
  const int past_sota = carta.Rank() - static_cast<int>(Carta::eNumero::sota);
  return FrenchCardFace(kFrenchSuits[static_cast<int>(carta.palo)],
                        past_sota < 0 ? carta.FaceValue() : kJack + past_sota);
}

void Ctrl_CartaPoker::OnCreate() {
  Ctrl_Carta::OnCreate();
  drag_ = &object().Add<Draggable>();
  // SetCarta may have run before there was a Draggable; it skips this step then, and it is made up
  // for here.
  drag_->draggable = ver;
  drag_->return_seconds = kSlideSeconds;
  drag_->OnLifted.Add(this, [this](Draggable&) { away_ = true; });
  drag_->OnReturned.Add(this, [this](Draggable&) { away_ = false; });
  drag_->OnDropped.Add(this, [this](Draggable& drag, DropTarget& target) {
    // The card is back home before the handler is told, so that the handler can move it on. If the
    // game does not run, the card just stays in the hand.
    Land();
    if (GameRuns()) on_dropped(target, drag.PointerPosition());
  });
}

void Ctrl_CartaPoker::SetCarta(Carta card, bool face_up) {
  carta = card;
  ver = face_up;
  imgCarta->sprite = ver ? FrenchFaceOf(carta) : CardBack();
  // The computer's cards are shown once it discards or lays them down.
  imgCarta->next = ver ? Sprite() : FrenchFaceOf(carta);
  if (drag_) drag_->draggable = ver;
}

// Only the picture changes: `ver` stays as it was, so a computer's card that is shown this way
// still cannot be dragged.
void Ctrl_CartaPoker::MostrarCarta() {
  imgCarta->sprite = FrenchFaceOf(carta);
  imgCarta->next = {};
}

void Ctrl_CartaPoker::MoverCentro(Vec2 vPosObj, float seconds) {
  Content().draw_order = theme::layer::kDragged;
  tween::MoveInWorld(Content(), vPosObj, seconds).Eased(Ease::InQuad);
}

void Ctrl_CartaPoker::SetRaised(bool raised) {
  // The slide starts only on a change, so this can be called for each card at every refresh.
  if (std::exchange(raised_, raised) != raised) SlideHome();
}

bool Ctrl_CartaPoker::LiesAt(Vec2 world) const {
  // While the card is carried, the point is shifted by as much as the card has moved. With its
  // home at x = 100 and the card at 160, a point at 110 is tested at 170, just as far from the
  // card's centre.
  if (away_) world = world + object().WorldPosition() - drag_->HomePosition();
  return object().LocalRect().Contains(object().WorldToLocal(world));
}

void Ctrl_CartaPoker::Land() {
  // Read before the object moves, since that would carry what is seen along with it.
  const Vec2 seen = Content().WorldPosition();
  away_ = false;
  object().SetWorldPosition(drag_->HomePosition());
  SlideFrom(seen);
}

void Ctrl_CartaPoker::SlideFrom(Vec2 world) {
  Content().SetWorldPosition(world);
  SlideHome();
}

void Ctrl_CartaPoker::SlideHome() {
  Content().draw_order.reset();
  // An older slide is stopped first, or two would pull at the same content.
  slide_.Kill();
  slide_ = tween::Move(Content(), {0, raised_ ? kRaise : 0}, kSlideSeconds);
}

}  // namespace merivalo::spanish_cards::chinchon
