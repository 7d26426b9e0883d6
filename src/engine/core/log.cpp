/*
 * Passes log lines to the installed sink, or to stderr when there is none, holding one mutex so
 * that lines from several threads do not mix. Two atomic flags beside it answer whether debug
 * lines are wanted without taking that lock.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace merivalo {
namespace {

// Recursive, so that a sink may itself log on the same thread without a deadlock.
std::recursive_mutex g_mutex;
LogSink g_sink;
std::atomic<bool> g_has_sink{false};

bool ShownFromEnvironment() {
  const char* value = std::getenv("MERIVALO_DEBUG_LOG");
  // Unset, empty and "0" count as off; anything else, even "false", counts as on.
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

std::atomic<bool> g_debug_shown{ShownFromEnvironment()};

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
  if (level == LogLevel::Debug && !g_debug_shown.load(std::memory_order_relaxed)) return;
  std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(g_mutex);
  g_has_sink.store(static_cast<bool>(sink), std::memory_order_relaxed);
  return std::exchange(g_sink, std::move(sink));
}

void ShowDebugLog(bool shown) { g_debug_shown.store(shown, std::memory_order_relaxed); }

bool DebugLogWanted() {
  return g_debug_shown.load(std::memory_order_relaxed) ||
         g_has_sink.load(std::memory_order_relaxed);
}

// Takes no lock and passes no sink, so it gets through while another thread holds the mutex.
void Fatal(std::string_view reason) {
  std::fputs(fmt::format("fatal: {}\n", reason).c_str(), stderr);
  std::abort();
}

}  // namespace merivalo
