#pragma once

#include <cstddef>
#include <string>

#include "platform/analytics/analytics_sdk.h"

namespace merivalo {

// Appends each event as a JSON line to analytics.jsonl in the data folder; nothing leaves the
// machine. A full file becomes analytics.old.jsonl, in place of the one before.
class LocalAnalytics : public AnalyticsSdk {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 512 * 1024;

  explicit LocalAnalytics(std::size_t max_bytes = kDefaultMaxBytes);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

 private:
  std::string folder_;
  std::size_t max_bytes_;
  bool failure_logged_ = false;
};

}  // namespace merivalo
