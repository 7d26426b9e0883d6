#pragma once

#include "engine/core/engine.h"
#include "platform/review/store_review.h"

namespace merivalo {

// A desktop has no store to review in, so every request fails.
class UnavailableStoreReview : public StoreReview {
 public:
  void RequestReviewFlow(Callback<std::optional<ReviewInfo>> on_answer) override {
    Engine::Current().MainThread().Post([on_answer] { on_answer(std::nullopt); });
  }
  void LaunchReviewFlow(const ReviewInfo& /*info*/, Callback<bool> on_finished) override {
    Engine::Current().MainThread().Post([on_finished] { on_finished(false); });
  }
};

}  // namespace merivalo
