#pragma once

#include <optional>

#include "engine/core/calendar.h"
#include "engine/core/engine.h"

namespace merivalo {

// The one source of game time, real time and the calendar. Others read it through time.h and
// calendar.h.
class Clock : public Subsystem {
 public:
  // While `suspended`, only the calendar and the real frame duration go on. Of `seconds`, those
  // `waited` on purpose all count as game time.
  void Advance(double seconds, double waited, bool suspended);
  // True once for each fixed step that is due.
  bool TakeFixedStep();
  // How far game time is into the next fixed step, from 0 to 1.
  float FixedStepFraction() const;

  double game = 0;
  double real = 0;
  double delta = 0;
  double real_delta = 0;
  float scale = 1;
  long frame = 0;
  // Set when the calendar is detached from the machine's.
  std::optional<DateTime> calendar_start;
  double since_calendar_start = 0;

 private:
  double fixed_backlog_ = 0;
};

}  // namespace merivalo
