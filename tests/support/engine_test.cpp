#include "support/engine_test.h"

#include <algorithm>
#include <mutex>

#include "engine/core/calendar.h"

namespace merivalo {

struct LogCapture::Lines {
  std::mutex mutex;
  std::vector<std::string> all;
};

LogCapture::LogCapture() : lines_(std::make_unique<Lines>()) {
  previous_ = SetLogSink([this](LogLevel, std::string_view line) {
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

void EngineTest::Restart(EngineOptions options) {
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
