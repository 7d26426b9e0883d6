#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace merivalo {

// The kind of the value is part of an event's format.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Unavailable };

// Where analytics events go.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  // `continuation` runs later, on a worker thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
  // From any thread, one at a time, once the dependencies are available.
  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace merivalo
