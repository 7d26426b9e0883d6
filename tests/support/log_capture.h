#pragma once

#include <memory>
#include <string_view>

#include "engine/core/log.h"

namespace merivalo {

// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // How many lines contain `text`.
  int Count(std::string_view text) const;

 private:
  struct Lines;

  std::unique_ptr<Lines> lines_;
  LogSink previous_;
};

}  // namespace merivalo
