#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace merivalo {
namespace {

std::recursive_mutex g_mutex;
LogSink g_sink;

std::string_view Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  const std::lock_guard lock(g_mutex);
  if (g_sink) {
    g_sink(level, line);
  } else {
    WriteToStderr(level, line);
  }
}

void WriteToStderr(LogLevel level, std::string_view line) {
  std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(g_mutex);
  return std::exchange(g_sink, std::move(sink));
}

void Fatal(std::string_view reason) {
  std::fputs(fmt::format("fatal: {}\n", reason).c_str(), stderr);
  std::abort();
}

}  // namespace merivalo
