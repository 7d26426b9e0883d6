/*
 * Tests when the rating window opens or becomes due, and when rating falls back to the store page.
 * The window tests restart while the stored preferences carry the number of starts and the play
 * time from run to run. The last test provides a store with a chosen outcome and counts the links
 * opened early and late.
 */
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "platform/review/store_review.h"
#include "services/rating/rate_nativo.h"
#include "services/rating/rate_window_system.h"
#include "services/services_test.h"

namespace merivalo {
namespace {

class RatingTest : public ServicesTest {
 protected:
  RateWindowSystem& NewRun() {
    Restart();
    Object& holder = Root().Child("Rating");
    auto& system = holder.Add<RateWindowSystem>(holder.Child("Window").Inactive());
    Step();
    return system;
  }
};

TEST_F(RatingTest, TheWindowOpensByItselfAtTheSecondStartAndIsNeverDueAgain) {
  for (int start = 1; start <= 3; ++start) {
    RateWindowSystem& system = NewRun();
    EXPECT_EQ(system.IsWindowOpen(), start == 2) << start;
    if (start == 1) continue;
    Run(90);
    EXPECT_FALSE(system.rateWindowReadyToShow_) << start;
  }
}

TEST_F(RatingTest, AMinuteOfUnpausedPlayAddedUpOverRunsMakesTheWindowDue) {
  // Already past the second start, so the window does not open by itself here.
  Prefs().SetInt("Session", 5);
  NewRun();
  Run(29);
  Time::SetScale(0);
  Run(60);
  // After 29 seconds of play 31 would be left, but 40 is stored: the time left is saved in coarser
  // steps. The paused minute does not count.
  EXPECT_EQ(Prefs().GetInt("TimeToRate"), 40);

  RateWindowSystem& system = NewRun();
  // This run goes on from the stored 40, so the window is not due after 39 seconds but is after
  // 41.
  Run(39);
  EXPECT_FALSE(system.rateWindowReadyToShow_);
  Run(2);
  EXPECT_TRUE(system.rateWindowReadyToShow_);
  EXPECT_FALSE(system.IsWindowOpen());

  system.OpenRateWindow();
  EXPECT_FALSE(system.rateWindowReadyToShow_);
  EXPECT_EQ(Prefs().GetInt("RateShown"), 1);
}

struct FakeStore : StoreReview {
  enum class Outcome { RequestFails, FlowFails, NothingShown, DialogShown };

  explicit FakeStore(Outcome outcome) : outcome(outcome) {}

  void RequestReviewFlow(Callback<std::optional<ReviewInfo>> on_answer) override {
    const auto info = outcome == Outcome::RequestFails ? std::nullopt : std::optional(ReviewInfo{});
    Engine::Current().MainThread().Post([=] { on_answer(info); });
  }
  void LaunchReviewFlow(const ReviewInfo&, Callback<bool> on_finished) override {
    Engine::Current().MainThread().Post([=, this] {
      // Success is reported whether or not a dialog appeared, so the loss of focus is the only
      // sign of one.
      if (outcome == Outcome::DialogShown) Engine::Current().SetAppFocused(false);
      on_finished(outcome != Outcome::FlowFails);
    });
  }

  Outcome outcome;
};

TEST_F(RatingTest, TheStorePageOpensUnlessTheStoresOwnDialogTookOver) {
  using enum FakeStore::Outcome;
  const struct {
    FakeStore::Outcome outcome;
    // A reported failure opens the page at once. Success without a dialog opens it only after a
    // wait, which ends between 0.2 and 1.2 seconds.
    int opened_at_once, opened_in_the_end;
  } cases[] = {{RequestFails, 1, 1}, {FlowFails, 1, 1}, {NothingShown, 0, 1}, {DialogShown, 0, 0}};

  for (const auto& [outcome, opened_at_once, opened_in_the_end] : cases) {
    // An id for each case keeps its count in the log apart from the others.
    const std::string id = fmt::format("app{}", static_cast<int>(outcome));
    Restart();
    Provide<StoreReview, FakeStore>(outcome);
    Root().Add<RateNativo>("https://example.org/?id=", id).Rate();
    Run(0.2f);
    EXPECT_EQ(Opened("https://example.org/?id=" + id), opened_at_once) << id;
    Run(1);
    EXPECT_EQ(Opened("https://example.org/?id=" + id), opened_in_the_end) << id;
  }
}

}  // namespace
}  // namespace merivalo
