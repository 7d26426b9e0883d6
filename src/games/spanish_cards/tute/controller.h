#pragma once

#include "games/spanish_cards/common/trick_game.h"
#include "games/spanish_cards/tute/hand_view.h"
#include "games/spanish_cards/tute/opponent.h"

namespace merivalo::spanish_cards::tute {

// A deal of Tute: eight cards each, and the duty to beat, follow or trump from the first trick on.
class Tute : public TrickGame {
 public:
  static inline Ref<Tute> Instance;

  Tute(const TrickTable& table, Ctrl_ManoTute& human_hand, Ctrl_ManoTute& computer_hand);

  const Ctrl_IaTute& Opponent() const override { return opponent_; }

 private:
  void OnCreate() override;

  void ActualizarTurno() override;
  void TrickTaken(const Cards& trick, int winner) override;

  Ctrl_ManoTute& human_hand_;
  Ctrl_IaTute opponent_;
};

}  // namespace merivalo::spanish_cards::tute
