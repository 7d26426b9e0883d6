/*
 * Tells the local date and time and turns it into text and back. CalendarNow follows the machine
 * until SetCalendar stores a start in Clock; from then on it adds the seconds that Clock::Advance
 * has summed since. The times carry no zone, so formatting and parsing do not convert between
 * zones.
 */
#include "engine/core/calendar.h"

#include <fmt/core.h>

#include <cmath>
#include <ctime>

#include "engine/core/clock.h"

namespace merivalo {
namespace {

DateTime MachineCalendar() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // UTC plus the zone's present offset is local time: 10:00 with an offset of 3600 s becomes
  // 11:00.
  return DateTime(duration_cast<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace

DateTime CalendarNow() {
  const Clock& clock = Engine::Get<Clock>();
  if (!clock.calendar_start) return MachineCalendar();
  return *clock.calendar_start +
         std::chrono::milliseconds(std::llround(clock.since_calendar_start * 1000));
}

void SetCalendar(DateTime now) {
  Clock& clock = Engine::Get<Clock>();
  clock.calendar_start = now;
  clock.since_calendar_start = 0;
}

std::chrono::year_month_day DateOf(DateTime time) {
  // Rounding down, not towards zero, keeps times before 1970 in their own day.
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
    // A format counts only if it uses up the whole text: "2026-03-05T10:00" fails the first for
    // want of seconds and matches the second. Fields that a format lacks stay 0, so a date alone
    // means midnight.
    if (end != terminated.c_str() + terminated.size()) continue;
    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // Catches days that the month does not have, such as 30 February.
    if (!date.ok()) break;
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) +
           seconds(fields.tm_sec);
  }
  return std::nullopt;
}

std::string FormatMinutes(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string FormatHours(int seconds) {
  // 3725 s is 1 hour and a rest of 125 s, which gives "01:02:05".
  return fmt::format("{:02}:{}", seconds / 3600, FormatMinutes(seconds % 3600));
}

}  // namespace merivalo
