#pragma once

#include "games/klondike/rules.h"

namespace merivalo::klondike {

// What a careful player does next.
struct Play {
  enum class Kind { Move, TapStock, NewDeal };

  Kind kind = Kind::TapStock;
  int card = -1;
  int pile = -1;
};

// Plays as a patient player does: to the foundations first, then the moves that turn a card up or
// take one from the waste, and through the stock when there are none. A deal that goes round the
// whole stock without a move is stuck, and it asks for a new one.
class Player {
 public:
  Play Next(const CardLogic& table);
  // After each play that was made.
  void Made(const Play& play);
  // For a new deal.
  void Reset() { taps_without_move_ = 0; }

 private:
  int taps_without_move_ = 0;
};

// Plays `deals` deals under `rule`, each until it is won or stuck, and counts the wins.
int WonDeals(DeckRule rule, int deals, Rng& rng);

}  // namespace merivalo::klondike
