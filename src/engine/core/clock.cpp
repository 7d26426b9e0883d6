#include "engine/core/clock.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/core/time.h"

namespace merivalo {
namespace {

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr double kLongestGameFrame = 0.1;

Clock& TheClock() { return Engine::Get<Clock>(); }

DateTime MachineCalendar() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  return DateTime(duration_cast<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace

void Clock::Advance(double seconds, bool suspended) {
  ++frame;
  real_delta = seconds;
  since_calendar_start += seconds;
  delta = suspended ? 0 : std::min(seconds, kLongestGameFrame) * scale;
  game += delta;
  fixed_backlog_ += delta;
  if (!suspended) real += seconds;
}

bool Clock::TakeFixedStep() {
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
long Time::FrameCount() { return TheClock().frame; }
float Time::FrameFraction(float fraction) { return 1 - std::pow(1 - fraction, RealDelta() * 60); }

DateTime CalendarNow() {
  const Clock& clock = TheClock();
  if (!clock.calendar_start) return MachineCalendar();
  return *clock.calendar_start +
         std::chrono::milliseconds(std::llround(clock.since_calendar_start * 1000));
}

void SetCalendar(DateTime now) {
  TheClock().calendar_start = now;
  TheClock().since_calendar_start = 0;
}

std::chrono::year_month_day DateOf(DateTime time) {
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

std::string FormatDateTime(DateTime time) {
  const auto date = DateOf(time);
  const std::chrono::hh_mm_ss clock(time - std::chrono::floor<std::chrono::days>(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  const std::string terminated(text);
  for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M", "%Y-%m-%d"}) {
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), format, &fields);
    if (end != terminated.c_str() + terminated.size()) continue;
    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    if (!date.ok()) break;
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) +
           seconds(fields.tm_sec);
  }
  return std::nullopt;
}

}  // namespace merivalo
