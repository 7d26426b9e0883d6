/*
 * Drives the test engine in fixed frames of 1/60 s, so results depend on frame counts, not real
 * time.
 */
#include "support/engine_test.h"

#include "engine/core/calendar.h"

namespace merivalo {

void EngineTest::Restart(EngineOptions options) {
  // The old engine must be gone before its successor is built.
  engine.reset();
  options.data_dir = data.Path();
  engine = std::make_unique<Engine>(std::move(options));
  SetCalendar(*ParseDateTime("2026-03-05T10:00"));
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Frame(1.0 / 60);
}

void EngineTest::Run(float seconds) { Step(RoundToEven(seconds * 60)); }

}  // namespace merivalo
