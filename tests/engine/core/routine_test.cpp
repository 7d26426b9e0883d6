/*
 * Follows routines from their start to their end or to whatever cuts them short. A routine runs
 * inside StartRoutine up to its first wait and is resumed by later frames, so CountAround shows
 * its state in a number: one count before the wait and one after it.
 */
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

class Runner : public Component {};

Routine CountAround(Wait wait, int* count) {
  ++*count;
  co_await std::move(wait);
  ++*count;
}

class Routines : public EngineTest {
 protected:
  Ref<Runner> runner = Root().Child("Runner").Add<Runner>();
  int count = 0;
};

TEST_F(Routines, RunAtOnceToTheirFirstWaitAndResumeOnTime) {
  // A fixed step needs two frames because one frame of 1/60 s is shorter than the step of 0.02 s.
  const std::pair<Wait, int> frames_by_wait[] = {{NextFrame(), 1},    {EndOfFrame(), 1},
                                                 {Seconds(0), 1},     {FixedStep(), 2},
                                                 {Seconds(0.5f), 30}, {RealSeconds(1), 60}};
  for (const auto& [wait, frames] : frames_by_wait) {
    Restart();
    count = 0;
    Root().Add<Runner>().StartRoutine(CountAround(wait, &count));
    Step(frames - 1);
    EXPECT_EQ(count, 1) << frames;
    Step();
    EXPECT_EQ(count, 2) << frames;
  }
}

TEST_F(Routines, TimeScaleZeroHoldsOnlyGameTimeWaits) {
  int real = 0;
  Time::SetScale(0);
  runner->StartRoutine(CountAround(Seconds(0.1f), &count));
  runner->StartRoutine(CountAround(FixedStep(), &count));
  runner->StartRoutine(CountAround(RealSeconds(0.1f), &real));
  Run(1);
  // Two routines have counted once each and are still held; the real-time one has counted twice.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(real, 2);
}

TEST_F(Routines, AwaitOneAnotherAndStopTogether) {
  bool open = false;
  const auto outer = [](int* count, bool* open) -> Routine {
    co_await CountAround(Until([] { return true; }), count);
    co_await CountAround(Until([open] { return *open; }), count);
    co_await CountAround(Seconds(1), count);
  };
  RoutineHandle handle = runner->StartRoutine(outer(&count, &open));
  int watcher = 0;
  runner->StartRoutine(CountAround(handle.AsWait(), &watcher));
  Step(5);
  EXPECT_EQ(count, 3);
  open = true;
  Step();
  // Opening the gate ends the second inner routine, which makes 4, and the third starts at once in
  // the same frame, which makes 5.
  EXPECT_EQ(count, 5);
  handle.Stop();
  Run(2);
  EXPECT_EQ(count, 5);
  // Stopping the outer routine stops the inner one too, and it ends the wait of whoever watches
  // the handle.
  EXPECT_EQ(watcher, 2);
}

TEST_F(Routines, DeactivationStopsThemButDisablingAndDelayedCallsGoOn) {
  runner->StartRoutine(CountAround(NextFrame(), &count));
  runner->SetEnabled(false);
  Step();
  EXPECT_EQ(count, 2);

  const RoutineHandle handle = runner->StartRoutine(CountAround(NextFrame(), &count));
  runner->Invoke(Seconds(0.1f), [this] { count += 10; });
  runner->object().SetActive(false);
  EXPECT_FALSE(handle.Running());
  Run(1);
  // The stopped routine added 1 before its wait and nothing after it; the delayed call still adds
  // its 10.
  EXPECT_EQ(count, 13);
}

TEST_F(Routines, OneMayDestroyItsOwnObject) {
  const auto suicidal = [](Runner* self, int* count) -> Routine {
    const std::string local(100, 'x');
    co_await NextFrame();
    // The routine's own locals must outlive this call, up to its next wait: 100 characters and the
    // 6 of "Runner" make 106.
    self->object().DestroyAtOnce();
    *count = static_cast<int>(local.size() + self->object().name.size());
    co_await NextFrame();
    *count = -1;
  };
  runner->StartRoutine(suicidal(runner.Get(), &count));
  Step(3);
  EXPECT_EQ(count, 106);
  EXPECT_FALSE(runner);
}

TEST_F(Routines, UnloadingTheSceneDropsWhatIsPending) {
  Scenes::Register("Empty", [](Object&) {});
  const auto held = std::make_shared<int>();
  runner->StartRoutine(CountAround(Until([held] { return false; }), &count));
  runner->Invoke(RealSeconds(0.1f), [this, held] { count = -1; });
  const Action stored{runner.Get(), [this] { count = -1; }};
  Scenes::Load("Empty");
  Run(1);
  stored();
  EXPECT_EQ(count, 1);
  // The condition and the delayed call each held a copy, so a count of 1 shows that both closures
  // were released and not merely silenced.
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace merivalo
