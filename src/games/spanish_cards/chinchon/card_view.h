#pragma once

#include "engine/anim/tween.h"
#include "games/spanish_cards/common/card_view.h"

namespace merivalo {
class Draggable;
class DropTarget;
}  // namespace merivalo

namespace merivalo::spanish_cards::chinchon {

// The French card that stands for a Spanish one: the figures are jack, queen and king.
Sprite FrenchFaceOf(Carta carta);

// A card in a hand, with a French face. One that lies face up can be tapped and dragged.
class Ctrl_CartaPoker : public Ctrl_Carta {
 public:
  // It was taken from the discard pile.
  bool cartaMostrada = false;

  Action on_arriving;
  Action on_tapped;
  // With the place that took it and the world position at which the finger let go. It has slid
  // back into the hand by then, and the game moves it on from there.
  Callback<DropTarget&, Vec2> on_dropped;

  void SetCarta(Carta card, bool face_up) override;
  void MostrarCarta() override;
  // Sends what is seen of it to a world position, for good.
  void MoverCentro(Vec2 vPosObj, float seconds);
  // A raised card stands out of the hand, to say that a tap would play it.
  void SetRaised(bool raised);
  // Has it slide into its place from a world position.
  void SlideFrom(Vec2 world);
  // Its place in the hand covers a world position, also while it is carried away from it.
  bool LiesAt(Vec2 world) const;

 private:
  void OnCreate() override;
  void Tapped() override { on_tapped(); }
  void Arriving() override { on_arriving(); }

  // Puts it back in its place, what is seen of it sliding there from where it was let go.
  void Land();
  void SlideHome();

  Draggable* drag_ = nullptr;
  // From the lift until it is back in its place: also while the places judge its drop.
  bool away_ = false;
  bool raised_ = false;
  Tween slide_;
};

}  // namespace merivalo::spanish_cards::chinchon
