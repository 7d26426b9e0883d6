/*
 * Moves the turn round the table and announces it through OnTurn. Begin and HandOver both go
 * through GiveTurnTo, which checks the seat; holds and open windows are counted apart, so each
 * must be undone in its own way.
 */
#include "shell/frame/turn_flow.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "shell/frame/pause_menu.h"

namespace merivalo {

TurnFlow::TurnFlow(std::vector<SeatKind> seats) : seats_(std::move(seats)) {
  if (seats_.size() < 2 || seats_.size() > 4) {
    LogError("A turn flow needs two to four seats; it has {}", seats_.size());
    // Missing seats are filled with computers and surplus ones are cut from the end: one human
    // gets a computer opponent, and five seats become the first four.
    seats_.resize(std::clamp<std::size_t>(seats_.size(), 2, 4), SeatKind::Computer);
  }
}

// A window that is open already keeps the gate shut; what was held in a match before is let go.
void TurnFlow::Begin(int first) {
  begun_ = true;
  ended_ = false;
  holds_ = 0;
  GiveTurnTo(first);
}

int TurnFlow::HandOver() {
  GiveTurnTo(After(current_));
  return current_;
}

void TurnFlow::GiveTurnTo(int seat) {
  if (seat < 0 || seat >= Seats()) {
    LogError("No seat {} at this table", seat);
    return;
  }
  current_ = seat;
  // Before Begin and after End the seat still changes, but no turn is announced.
  if (Running()) OnTurn(seat);
}

void TurnFlow::End() { ended_ = true; }

void TurnFlow::Release() {
  // A surplus Release stops at zero; a negative count would let the next Hold leave the gate open.
  if (holds_ > 0) --holds_;
}

void TurnFlow::SetWindowOpen(bool open) {
  windows_ = open ? windows_ + 1 : std::max(0, windows_ - 1);
}

bool TurnFlow::Paused() const { return paused_ || PauseMenu::MatchPaused(); }

Routine TurnFlow::Think(ThinkingTime time) const {
  co_await RealSeconds(Random().Range(time.min_seconds, time.max_seconds));
  // The real-time wait runs on during a pause, so it may end under one; this holds the move back
  // until play resumes, or after End until the next Begin.
  co_await UntilMoving();
}

Wait TurnFlow::UntilMoving() const {
  return Until([this] { return Moving(); });
}

}  // namespace merivalo
