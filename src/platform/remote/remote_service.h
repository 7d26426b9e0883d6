#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/calendar.h"

namespace merivalo {

// How the last fetch went.
struct FetchInfo {
  enum class Status { Pending, Success, Failure };
  enum class FailureReason { None, Throttled, Error };

  Status status = Status::Pending;
  FailureReason reason = FailureReason::None;
  DateTime throttled_until{};
};

using RemoteTexts = std::map<std::string, std::string, std::less<>>;

// Texts by key that can change without a new release. Every call is safe on any thread.
class RemoteService {
 public:
  virtual ~RemoteService() = default;

  virtual void SetDefaults(RemoteTexts defaults) = 0;
  // `on_complete` runs later, on the main thread; after a success the values are active by then.
  virtual void FetchAndActivate(std::function<void()> on_complete) = 0;
  virtual FetchInfo LastFetch() const = 0;
  // The active value, else the default, else an empty text.
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace merivalo
