/*
 * Makes the main loop sleep past the tracker's limit and counts the hangs reported, in a windowed
 * engine and in a headless one, where time between frames does not count.
 */
#include "platform/native/hang_tracker.h"

#include "support/engine_test.h"

namespace merivalo {
namespace {

constexpr std::chrono::milliseconds kLimit{100};

// Sleeps for 500 ms, well past the limit, so that small delays do not decide the outcome.
void Stall() { std::this_thread::sleep_for(5 * kLimit); }

class HangTrackerTest : public EngineTest {
 protected:
  void Watch(bool headless) {
    Restart({.headless = headless});
    Engine::Get<HangTracker>().OnHang.Add(Action::Unowned([this] { ++hangs; }));
    Engine::Get<HangTracker>().Start(kLimit);
    Step();
  }

  int hangs = 0;
};

TEST_F(HangTrackerTest, AWindowedLoopThatStallsIsReportedOnceUnlessItIsPaused) {
  Watch(/*headless=*/false);
  engine->SetAppPaused(true);
  Stall();
  engine->SetAppPaused(false);
  Step();
  EXPECT_EQ(hangs, 0);

  Stall();
  Step(2);
  EXPECT_EQ(hangs, 1);
}

TEST_F(HangTrackerTest, AHeadlessEngineHangsOnlyWithinAFrame) {
  Watch(/*headless=*/true);
  Stall();
  Step();
  EXPECT_EQ(hangs, 0);

  struct Staller : Component {
    void Update() override {
      Stall();
      // Stalls in one frame only, so the two steps below must give a single report.
      SetEnabled(false);
    }
  };
  Root().Add<Staller>();
  Step(2);
  EXPECT_EQ(hangs, 1);
}

}  // namespace
}  // namespace merivalo
