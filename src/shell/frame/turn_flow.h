#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace merivalo {

enum class SeatKind { Human, Computer };

// How long the computer seems to think before it moves, in real time.
struct ThinkingTime {
  float min_seconds = 0.5f;
  float max_seconds = 1;
};

// Whose turn it is in a match of two to four seats, and the one gate that says whether the
// player may act now. The gate is shut on a computer's turn, while something plays out (Hold),
// while a window is open, while the pause menu is open, before the start and after the end.
//
//   turns_.Begin(kHuman);                // in the start action
//   if (!turns_.MayAct()) return;        // in every handler of the player's input
//   turns_.HandOver();                   // after a move
//   co_await turns_.Think(kThinking);    // at the top of the computer's move
class TurnFlow {
 public:
  explicit TurnFlow(std::vector<SeatKind> seats = {SeatKind::Human, SeatKind::Computer});

  int Seats() const { return static_cast<int>(seats_.size()); }
  int Current() const { return current_; }
  SeatKind KindOf(int seat) const { return seats_.at(seat); }
  bool HumansTurn() const { return Running() && seats_[current_] == SeatKind::Human; }
  bool ComputersTurn() const { return Running() && seats_[current_] == SeatKind::Computer; }
  // The seat after `seat`, round the table.
  int After(int seat) const { return (seat + 1) % Seats(); }

  // Begun and not ended; a pause does not change it.
  bool Running() const { return begun_ && !ended_; }
  bool Ended() const { return ended_; }
  // The pause menu is open, or the game has paused itself.
  bool Paused() const;
  // Whether the player may act now.
  bool MayAct() const { return HumansTurn() && !Paused() && holds_ == 0 && windows_ == 0; }
  // Whether the match moves on now: running and not paused. What counts or falls waits for it.
  bool Moving() const { return Running() && !Paused(); }

  // Starts the match, or starts it again, on `first`'s turn.
  void Begin(int first);
  // To the next seat, whose turn it is; returns that seat.
  int HandOver();
  void GiveTurnTo(int seat);
  void End();

  // While something plays out that the player must not interrupt. Each Hold needs its Release.
  void Hold() { ++holds_; }
  void Release();
  bool Held() const { return holds_ > 0; }
  // A window of the game's own covers the board.
  void SetWindowOpen(bool open);
  // For a pause of the game's own; the pause menu's needs none.
  void SetPaused(bool paused) { paused_ = paused; }

  // The computer's thinking: a wait in real time, then until the match moves again. The routine
  // belongs to whoever awaits or starts it.
  Routine Think(ThinkingTime time) const;
  // Until the match moves: not paused, and running.
  Wait UntilMoving() const;

  // The seat whose turn has begun. Raised by Begin, HandOver and GiveTurnTo.
  Event<int> OnTurn;

 private:
  std::vector<SeatKind> seats_;
  int current_ = 0;
  int holds_ = 0;
  int windows_ = 0;
  bool begun_ = false;
  bool ended_ = false;
  bool paused_ = false;
};

}  // namespace merivalo
