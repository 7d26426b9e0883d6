#pragma once

#include <vector>

#include "engine/core/object.h"
#include "games/common/cards/card_spread.h"
#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards::chinchon {

// A meld that lies on the table after the close. Melds show the Spanish faces.
class Ctrl_GrupoHechoChinchon : public Component {
 public:
  // `open` is false when the close allows no laying off.
  explicit Ctrl_GrupoHechoChinchon(bool open) : open_(open) {}

  const Cards& Held() const { return lCartas; }

  void IniciarConCartas(Cards cards);
  bool PuedoMeterCarta(Carta carta) const;
  // The card slides in from a world position.
  void AddCarta(Carta carta, Vec2 from);

 private:
  void OnCreate() override;

  bool open_;
  Cards lCartas;
  CardSpread* row_ = nullptr;
};

// The melds of both players: the computer's in the upper half of its object, the human's below.
class MeldBoard : public Component {
 public:
  // In the order shown.
  const std::vector<Ctrl_GrupoHechoChinchon*>& Melds() const { return melds_; }
  // The first that takes the card. Null when none does.
  Ctrl_GrupoHechoChinchon* MeldFor(Carta carta) const;
  // The one at a world position, or null.
  Ctrl_GrupoHechoChinchon* MeldAt(Vec2 world) const;

  void Clear();
  void AddMelds(int player, const std::vector<Cards>& groups, bool open);

 private:
  std::vector<Ctrl_GrupoHechoChinchon*> melds_;
};

}  // namespace merivalo::spanish_cards::chinchon
