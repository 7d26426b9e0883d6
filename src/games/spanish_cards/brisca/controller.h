#pragma once

#include "games/spanish_cards/brisca/opponent.h"
#include "games/spanish_cards/common/trick_game.h"

namespace merivalo::spanish_cards::brisca {

using Ctrl_CartaBrisca = PlayingCard;
using Ctrl_ManoBrisca = Hand<Ctrl_CartaBrisca>;

// A deal of Brisca: three cards each, and no duty to follow suit.
class Brisca : public TrickGame {
 public:
  static inline Ref<Brisca> Instance;

  Brisca(const TrickTable& table, Hands hands);

 private:
  void OnCreate() override;

  void StartMatch() override;
  const TrickPlayer& Opponent() const override { return opponent_; }
  void TrickTaken(const Cards& trick, int winner) override;
  void SwapRefused() override;
  void TrumpSwapped() override;

  Ctrl_IaBrisca opponent_;
  Object* goPartCambiar = nullptr;
};

}  // namespace merivalo::spanish_cards::brisca
