#include <thread>

#include "engine/anim/tween.h"
#include "engine/core/main_loop_wake.h"
#include "engine/core/time.h"
#include "engine/window/pacing.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

class Waiter : public Component {};

Routine WaitFor(Wait wait) { co_await std::move(wait); }

class Due : public EngineTest {
 protected:
  double Until() const { return engine->SecondsUntilDue(); }

  Object& box = Root().Child("Box");
  Ref<Waiter> waiter = box.Add<Waiter>();
};

TEST_F(Due, ARoutineFallsDueWhenItsWaitEndsInRealTime) {
  struct Case {
    Wait wait;
    float scale;
    double due;
  };
  const Case cases[] = {
      {Seconds(2), 1, 2},
      {Seconds(2), 0.5f, 4},
      {Seconds(2), 0, Engine::kNeverDue},
      {RealSeconds(1.5f), 0, 1.5},
      {NextFrame(), 1, 0},
      {EndOfFrame(), 0, 0},
      {FixedStep(), 1, 0},
      {FixedStep(), 0, Engine::kNeverDue},
      // Tested on the next frame, and after that on the frames that run for other reasons.
      {merivalo::Until([] { return false; }), 1, 0},
  };
  for (const Case& test : cases) {
    Restart();
    Time::SetScale(test.scale);
    Root().Add<Waiter>().StartRoutine(WaitFor(test.wait));
    const double due = Until();
    EXPECT_TRUE(due == test.due || std::abs(due - test.due) < 1e-4)
        << due << " for a wait of kind " << static_cast<int>(test.wait.kind) << " at scale "
        << test.scale;
  }
}

Routine SetAfter(Wait wait, bool& flag) {
  co_await std::move(wait);
  flag = true;
}

// A routine that waits for a flag that a later one sets goes on in the frame after, though nothing
// on the screen asks for one.
TEST_F(Due, AConditionIsTestedInTheFrameAfterARoutineMoved) {
  bool flag = false;
  const RoutineHandle waiting =
      waiter->StartRoutine(WaitFor(merivalo::Until([&] { return flag; })));
  waiter->StartRoutine(SetAfter(Seconds(1), flag));
  Step();
  EXPECT_NEAR(Until(), 1, 0.05) << "nothing moved, so only the timer is due";
  for (int frame = 0; !flag && frame < 120; ++frame) Step();
  ASSERT_TRUE(flag);
  EXPECT_TRUE(waiting.Running()) << "it is tested before the flag is set";
  EXPECT_EQ(Until(), 0);
  Step();
  EXPECT_FALSE(waiting.Running());
  EXPECT_EQ(Until(), Engine::kNeverDue);
}

TEST_F(Due, NothingWaitingIsNeverDueAndTheEarliestWins) {
  EXPECT_EQ(Until(), Engine::kNeverDue);
  waiter->StartRoutine(WaitFor(Seconds(3)));
  waiter->Invoke(RealSeconds(1), [] {});
  Run(0.5f);
  EXPECT_NEAR(Until(), 0.5, 0.02);
  Run(0.6f);
  EXPECT_NEAR(Until(), 1.9, 0.02);
  // A stopped routine waits for nothing.
  box.SetActive(false);
  EXPECT_EQ(Until(), Engine::kNeverDue);
}

TEST_F(Due, ATweenPlaysInEveryFrameUnlessItsTimeStandsStill) {
  const Tween slide = tween::MoveX(box, 10, 1);
  EXPECT_EQ(Until(), 0);
  Time::SetScale(0);
  EXPECT_EQ(Until(), Engine::kNeverDue);
  Time::SetScale(1);
  Run(1.1f);
  EXPECT_EQ(Until(), Engine::kNeverDue);
  tween::MoveX(box, 0, 1).RealTime();
  Time::SetScale(0);
  EXPECT_EQ(Until(), 0);
}

// A hidden window's looping rays go on turning, but no frame has to show them.
TEST_F(Due, ATweenOnAnInactiveObjectIsNotDueUnlessSomethingWaitsForIt) {
  Object& hidden = box.Child("Rays");
  tween::Rotate(hidden, 360, 24).Loops(kForever).RealTime();
  EXPECT_EQ(Until(), 0);
  hidden.SetActive(false);
  EXPECT_EQ(Until(), Engine::kNeverDue);
  bool done = false;
  tween::Scale(hidden, 2, 1).OnComplete(Action::Unowned([&done] { done = true; }));
  EXPECT_EQ(Until(), 0);
  Run(1.1f);
  EXPECT_TRUE(done);
  EXPECT_EQ(Until(), Engine::kNeverDue);
}

TEST_F(Due, WorkFromAnotherThreadIsDueAndWakesTheLoop) {
  static std::atomic<int> wakes = 0;
  SetMainLoopWake([] { ++wakes; });
  std::thread([mailbox = engine->MainThread()] { mailbox.Post([] {}); }).join();
  SetMainLoopWake(nullptr);
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(Until(), 0);
  Step();
  EXPECT_EQ(Until(), Engine::kNeverDue);
}

TEST_F(Due, AComponentAsksForAFrameForOneFrameOnly) {
  engine->DueIn(0.3);
  EXPECT_NEAR(Until(), 0.3, 1e-9);
  Step();
  EXPECT_EQ(Until(), Engine::kNeverDue);
}

// A frame that was waited for on purpose is no stall: game time takes it whole.
TEST_F(Due, GameTimeKeepsUpWithAWaitButNotWithAStall) {
  Step();
  const float start = Time::Now();
  engine->Frame(1.0, 0.9);
  EXPECT_NEAR(Time::Now() - start, 1.0, 1e-4);
  engine->Frame(1.0);
  EXPECT_NEAR(Time::Now() - start, 1.1, 1e-4);
}

TEST_F(Due, TheLoopWaitsOnceAFrameChangedNothingAndNothingIsDue) {
  constexpr double kPeriod = 1.0 / 60;
  Pacing pacing;
  for (int frame = 1; frame < Pacing::kQuietFrames; ++frame) {
    EXPECT_EQ(pacing.AfterFrame(false, kPeriod), 0) << frame;
  }
  EXPECT_EQ(pacing.AfterFrame(false, kPeriod), Pacing::kLongestWait);
  // What is due soon is waited for; what is due within a frame, or a changed screen, is not.
  waiter->Invoke(RealSeconds(0.1f), [] {});
  EXPECT_NEAR(pacing.AfterFrame(false, kPeriod), 0.1, 1e-4);
  waiter->StartRoutine(WaitFor(NextFrame()));
  EXPECT_EQ(pacing.AfterFrame(false, kPeriod), 0);
  Step();
  EXPECT_EQ(pacing.AfterFrame(true, kPeriod), 0);
  EXPECT_GT(pacing.AfterFrame(false, kPeriod), kPeriod);
}

}  // namespace
}  // namespace merivalo
