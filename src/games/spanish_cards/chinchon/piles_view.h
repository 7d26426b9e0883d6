#pragma once

#include "engine/anim/tween.h"
#include "games/spanish_cards/common/deck.h"

namespace merivalo {
class Image;
}

namespace merivalo::spanish_cards {
class StockView;
}

namespace merivalo::spanish_cards::chinchon {

// The stock and the discard pile, side by side in an object of kSize, and the deck that they show.
class Ctrl_BarajaChinchon : public Component {
 public:
  static constexpr Vec2 kSize{260, 174};

  Event<> OnStockTapped, OnDiscardsTapped;

  const Baraja& Deck() const { return baraja; }
  Object& Stock() const { return *stock_place_; }
  Object& Discards() const { return *discards_place_; }

  // Shuffles a new deck and turns up its first card.
  void Iniciar();
  Carta ObtCartaAleatoria();
  Carta TakeTopDiscard();
  // The card slides onto the pile from where `from` is seen.
  void Discard(Carta carta, const Object& from);

  // The ripple over a pile from which a player has just drawn.
  void ReplayEffect(const Object& pile) const;
  // Frames the piles, to ask for a draw.
  void Invite(bool draw) const;
  // Shows or hides the face-down card that marks a closed hand.
  void ShowClosed(bool closed) const;

 private:
  void OnCreate() override;

  Object& AddPile(const char* name, float x, const Event<>& on_tap);
  void Refresh();

  Baraja baraja;
  Object* stock_place_ = nullptr;
  Object* discards_place_ = nullptr;
  StockView* stock_ = nullptr;
  Image* imgCartaUltima = nullptr;
  // Seen while the top card is still on its way.
  Image* second_discard_ = nullptr;
  Object* goCartaCerrar = nullptr;
  Tween slide_;
};

}  // namespace merivalo::spanish_cards::chinchon
