#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace merivalo {

// A local date and time.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

DateTime CalendarNow();

// Detaches the calendar from the machine's: from `now` on it advances with the engine's frames.
void SetCalendar(DateTime now);

std::chrono::year_month_day DateOf(DateTime time);

// "2026-03-05T10:00:00". Parsing also takes it without the seconds, or the date alone.
std::string FormatDateTime(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);

// A duration as a timer shows it: "02:05", and "01:02:05".
std::string FormatMinutes(int seconds);
std::string FormatHours(int seconds);

}  // namespace merivalo
