/*
 * Copies log lines into a list by replacing the global sink, and puts the previous sink back at
 * the end. Nested captures must therefore end in reverse order.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace merivalo {

struct LogCapture::Lines {
  std::mutex mutex;
  std::vector<std::string> all;
};

LogCapture::LogCapture() : lines_(std::make_unique<Lines>()) {
  previous_ = SetLogSink([this](LogLevel, std::string_view line) {
    // Lines may arrive from other threads while a test counts.
    const std::lock_guard lock(lines_->mutex);
    lines_->all.emplace_back(line);
  });
}

LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(lines_->mutex);
  return static_cast<int>(std::ranges::count_if(
      lines_->all, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace merivalo
