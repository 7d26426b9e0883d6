#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>

namespace merivalo {

struct HttpLimits {
  std::chrono::milliseconds time;
  std::size_t bytes;
};

// The body at an http or https address. It blocks, so it is for worker threads. A failure, an error
// status or a broken limit is logged and gives nothing.
std::optional<std::string> HttpGet(const std::string& url, HttpLimits limits, std::stop_token stop);

}  // namespace merivalo
