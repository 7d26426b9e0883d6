#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace merivalo {

// Debug lines trace what the app does; they reach stderr only once shown (the app's and the
// driver's --debug-log, or MERIVALO_DEBUG_LOG=1). Warnings and errors always do.
enum class LogLevel { Debug, Warning, Error };

// Safe on any thread. Lines go to stderr unless a sink is set.
void WriteLog(LogLevel level, std::string_view line);

// Returns the sink that it replaces. An empty sink means stderr. A sink gets every line,
// debug ones included.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);
// For a sink that only listens in: writes the line as stderr would have had it.
void WriteToStderr(LogLevel level, std::string_view line);

void ShowDebugLog(bool shown);
// Whether a debug line would reach anyone, so that one nobody reads costs no formatting.
bool DebugLogWanted();

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (!DebugLogWanted()) return;
  WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// For faults of the program itself, never for bad input.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace merivalo
