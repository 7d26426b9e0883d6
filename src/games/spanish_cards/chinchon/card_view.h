#pragma once

#include "engine/anim/tween.h"
#include "games/spanish_cards/common/card_view.h"

namespace merivalo {
struct PointerEvent;
}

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
  // With the world position at which it was let go. It then slides back into the hand.
  Callback<Vec2> on_dropped;

  void SetCarta(Carta card, bool face_up) override;
  void MostrarCarta() override;
  // Sends what is seen of it to a world position, for good.
  void MoverCentro(Vec2 vPosObj, float seconds);
  // A raised card stands out of the hand, to say that a tap would play it.
  void SetRaised(bool raised);
  // Has it slide into its place from a world position.
  void SlideFrom(Vec2 world);

 private:
  void OnCreate() override;
  void Tapped() override { on_tapped(); }
  void Arriving() override { on_arriving(); }

  void Drag(const PointerEvent& event);
  void SlideHome();

  bool raised_ = false;
  Tween slide_;
};

}  // namespace merivalo::spanish_cards::chinchon
