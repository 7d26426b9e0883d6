#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace merivalo {

// The store's permission for one review flow.
struct ReviewInfo {
  std::string token;
};

// The store's in-app review. Answers arrive on the main thread, never inside the call.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  // The answer is absent when the request failed.
  virtual void RequestReviewFlow(Callback<std::optional<ReviewInfo>> on_answer) = 0;
  // The answer says that the flow ended without an error, not that the store showed anything.
  virtual void LaunchReviewFlow(const ReviewInfo& info, Callback<bool> on_finished) = 0;
};

}  // namespace merivalo
