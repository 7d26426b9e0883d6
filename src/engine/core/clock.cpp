/*
 * Turns the real seconds of a frame into game time, real time and fixed steps. Advance adds the
 * scaled delta to a backlog, which TakeFixedStep then pays out in equal steps, leaving the rest
 * for later frames. The functions of Time read and scale this same Clock.
 */
#include "engine/core/clock.h"

#include "engine/core/time.h"

namespace merivalo {
namespace {

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr double kLongestGameFrame = 0.1;

Clock& TheClock() { return Engine::Get<Clock>(); }

}  // namespace

void Clock::Advance(double seconds, double waited, bool suspended) {
  ++frame;
  real_delta = seconds;
  since_calendar_start += seconds;
  waited = std::clamp(waited, 0.0, seconds);
  // Only the part not waited on purpose is capped: 0.5 s with 0.3 waited gives 0.1 + 0.3 = 0.4 s
  // at scale 1.
  delta = suspended ? 0 : (std::min(seconds - waited, kLongestGameFrame) + waited) * scale;
  game += delta;
  fixed_backlog_ += delta;
  if (!suspended) real += seconds;
}

bool Clock::TakeFixedStep() {
  // Setting the scale to 0 during a step also holds back the steps still due; their backlog is
  // kept.
  if (scale == 0 || fixed_backlog_ < Time::kFixedStep) return false;
  fixed_backlog_ -= Time::kFixedStep;
  return true;
}

float Clock::FixedStepFraction() const {
  return Clamp01(static_cast<float>(fixed_backlog_ / Time::kFixedStep));
}

float Time::Now() { return static_cast<float>(TheClock().game); }
float Time::Delta() { return static_cast<float>(TheClock().delta); }
float Time::RealNow() { return static_cast<float>(TheClock().real); }
float Time::RealDelta() { return static_cast<float>(TheClock().real_delta); }
float Time::Scale() { return TheClock().scale; }
void Time::SetScale(float scale) { TheClock().scale = std::max(scale, 0.f); }
// `fraction` is meant for 1/60 s: 0.1 over a frame of 1/30 s becomes 1 - 0.9 * 0.9 = 0.19.
float Time::FrameFraction(float fraction) { return 1 - std::pow(1 - fraction, RealDelta() * 60); }

}  // namespace merivalo
