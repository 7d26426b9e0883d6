#include "shell/frame/match_clock.h"

#include <cmath>

#include "engine/core/calendar.h"
#include "engine/core/engine.h"
#include "engine/core/match_hold.h"
#include "engine/core/time.h"
#include "engine/render/label.h"

namespace merivalo {

void MatchClock::Begin() {
  running_ = true;
  Show();
}

void MatchClock::Reset() {
  running_ = false;
  seconds_ = 0;
  Show();
}

int MatchClock::WholeSeconds() const { return static_cast<int>(std::floor(seconds_)); }

void MatchClock::Update() {
  if (!running_ || MatchHeld()) return;
  seconds_ += Time::Delta();
  Show();
  // The label's next second is a frame that the screen needs, though nothing else moves.
  if (shown_ && Time::Scale() > 0) {
    Engine::Current().DueIn((std::floor(seconds_) + 1 - seconds_) / Time::Scale());
  }
}

// Only when the second changes, so a label at rest costs nothing.
void MatchClock::Show() {
  if (!shown_ || WholeSeconds() == shown_seconds_) return;
  shown_seconds_ = WholeSeconds();
  shown_->SetText(FormatMinutes(shown_seconds_));
}

}  // namespace merivalo
