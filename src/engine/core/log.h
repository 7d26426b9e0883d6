#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace merivalo {

enum class LogLevel { Info, Warning, Error };

// Safe on any thread. Lines go to stderr unless a sink is set.
void WriteLog(LogLevel level, std::string_view line);

// Returns the sink that it replaces. An empty sink means stderr.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);
// For a sink that only listens in.
void WriteToStderr(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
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
