/*
 * Checks easing functions, curves and tweens, from single slides to nested and looping sequences.
 * The fixture moves one box and lets callbacks add letters to a string, so the position shows how
 * far a timeline got and the string shows which callbacks ran and in what order. Most slides are
 * linear, which makes the expected positions plain fractions of time. Several tests end tweens
 * early, through a callback, a destroyed target or an unloaded scene, and expect no late callback.
 */
#include "engine/anim/tween.h"

#include "engine/anim/curve.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

class TweenTest : public EngineTest {
 protected:
  Action Note(char mark) {
    return Action::Unowned([this, mark] { notes += mark; });
  }
  Tween Slide(float to, float seconds) {
    return tween::MoveX(box, to, seconds).Eased(Ease::Linear);
  }

  Object& box = Root().Child("Box");
  std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
  // The loop relies on InOutBounce being the last enumerator; an ease declared after it would go
  // untested.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    EXPECT_EQ(Evaluate(ease, 0), 0);
    EXPECT_EQ(Evaluate(ease, 1), 1);
    for (float step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Evaluate(ease, step / 1000), Evaluate(ease, (step + 1) / 1000), 0.05f) << index;
    }
  }
  // Points known from the formulas: OutQuad gives 1 - 0.5 * 0.5 = 0.75, InOutCubic gives 4 *
  // 0.25^3 = 0.0625, OutBack is near its peak of 1.1, and OutBounce is at the lowest point of its
  // second arc.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershoot) {
  const Curve curve{{0, 0}, {0.1f, 1}, {0.3f, 1.1f}, {0.4f, 0.5f}};
  EXPECT_EQ(curve.Length(), 0.4f);
  // Outside its keys the curve holds the value of the first or the last one.
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(0.1f), 1);
  EXPECT_EQ(curve.Evaluate(9), 0.5f);
  // Up to the key at 0.3 the values must rise at every step; an overshoot past the key at 0.1
  // would show as a fall.
  for (float time = 0; time < 0.29f; time += 0.005f) {
    EXPECT_LT(curve.Evaluate(time), curve.Evaluate(time + 0.005f));
  }
}

// The delay ends at 0.25, so the start is the 1000.3 set at 0.2 and not the 0 from when the tween
// was made. At 0.5 the slide is half done: (1000.3 + 0.1) / 2 = 500.2. Deactivating the box
// doesn't hold the tween.
TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  const Tween slide = Slide(0.1f, 0.5f).Delay(0.25f).OnStart(Note('s')).OnComplete(Note('c'));
  Run(0.2f);
  box.position.x = 1000.3f;
  box.SetActive(false);
  EXPECT_EQ(notes, "");
  Run(0.3f);
  EXPECT_NEAR(box.position.x, 500.2f, 0.01f);
  Run(0.25f);
  // The end value is compared exactly, so it has to be set as given and not reached by adding up
  // steps.
  EXPECT_EQ(box.position.x, 0.1f);
  EXPECT_EQ(notes, "sc");
  EXPECT_FALSE(slide.Active());
}

// After 1.25 seconds a quarter of the second round is done: Restart is at 2.5 again, Yoyo has come
// back from 10 to 7.5, and Incremental has gone on from 10 to 12.5.
TEST_F(TweenTest, Loops) {
  const struct {
    Loop kind;
    float in_second_round, at_end;
  } cases[] = {{Loop::Restart, 2.5f, 10}, {Loop::Yoyo, 7.5f, 0}, {Loop::Incremental, 12.5f, 20}};
  for (const auto& [kind, in_second_round, at_end] : cases) {
    box.position = {};
    Slide(10, 1).Loops(2, kind);
    Run(1.25f);
    EXPECT_NEAR(box.position.x, in_second_round, 0.01f);
    Run(1);
    EXPECT_EQ(box.position.x, at_end);
  }
}

// At scale 0 the slide along x never moves, while the sequence along y runs on real time and is
// held only by its pause.
TEST_F(TweenTest, OnlyRealTimeRunsAtTimeScaleZeroAndPauseHoldsEither) {
  Time::SetScale(0);
  Slide(10, 0.1f);
  const Tween real = tween::Sequence(box).Append(tween::MoveY(box, 10, 0.1f)).RealTime();
  real.Pause();
  Run(1);
  EXPECT_EQ(box.position, Vec2(0, 0));
  real.Play();
  Run(1);
  EXPECT_EQ(box.position, Vec2(0, 10));
}

// The slide and the instant rotation start together, the inner sequence follows from 0.1 to 0.2, f
// falls inside the interval at 0.25, and g comes at 0.3.
TEST_F(TweenTest, ASequencePlaysEveryStepInOrderHoweverLongTheFrame) {
  const auto build = [this] {
    notes.clear();
    box.position = {};
    const Tween inner = tween::Sequence(box).Append(tween::MoveBy(box, {5, 0}, 0.1f));
    return tween::Sequence(box)
        .AppendCallback(Note('a'))
        .Append(Slide(10, 0.1f).OnComplete(Note('c')))
        .Join(tween::Rotate(box, 90, 0).OnComplete(Note('b')))
        .Append(inner.AppendCallback(Note('d')).OnComplete(Note('e')))
        .AppendInterval(0.1f)
        .InsertCallback(0.25f, Note('f'))
        .OnComplete(Note('g'));
  };
  build();
  Run(0.3f);
  EXPECT_EQ(notes, "abcdefg");
  EXPECT_EQ(box.position.x, 15);

  build().Complete();
  // Complete finishes the steps in the order they were added, so c of the slide comes before b of
  // the joined rotation, although b is due first when time runs.
  EXPECT_EQ(notes, "acbdefg");
  EXPECT_EQ(box.position.x, 15);
}

// A round takes 3 seconds: one of rest, one from 0 to 10 and one from 10 to 30. At 6.5 the third
// round is still resting, with x back at 0, and at 8.5 it is halfway from 10 to 30. The callback
// at the very end of the round runs once in each.
TEST_F(TweenTest, ALoopingSequenceStartsEachRoundAfreshOrPlaysItBackwards) {
  const auto build = [this] {
    box.position = {};
    return tween::Sequence(box).AppendInterval(1).Append(Slide(10, 1)).Append(Slide(30, 1));
  };
  const Tween restart = build().InsertCallback(3, Note('x')).Loops(kForever);
  Run(6.5f);
  EXPECT_EQ(box.position.x, 0);
  Run(2);
  EXPECT_NEAR(box.position.x, 20, 0.01f);
  EXPECT_EQ(notes, "xx");
  // Both sequences move the same box, so the endless one has to go before the next is built.
  restart.Kill();

  build().Loops(2, Loop::Yoyo);
  Run(4.5f);
  // The way back has run for 1.5 of its 3 seconds, which is the middle of the first slide.
  EXPECT_NEAR(box.position.x, 5, 0.01f);
  Run(2);
  EXPECT_EQ(box.position.x, 0);
}

// An endless loop of nothing completes at once, which gives e. The second sequence fits its three
// rounds of a millisecond into a single frame and still calls back in each.
TEST_F(TweenTest, EndlessAndEmptyTimelinesNeitherHangNorStall) {
  tween::Sequence(box).Loops(kForever).OnComplete(Note('e'));
  tween::Sequence(box).AppendCallback(Note('r')).AppendInterval(0.001f).Loops(3);
  const Tween endless = tween::Sequence(box).Append(Slide(1, 1).Loops(kForever, Loop::Incremental));
  Run(2.5f);
  EXPECT_EQ(notes, "errr");
  EXPECT_NEAR(box.position.x, 2.5f, 0.01f);
  // Completing a timeline without an end must return and leave it inactive.
  endless.Complete();
  EXPECT_FALSE(endless.Active());
}

TEST_F(TweenTest, ACallbackMayEndItsOwnSequenceInAnyWay) {
  using End = void (*)(Object&, Tween);
  // Each callback is the first step of its own sequence. Only Complete lets the rest happen, as a
  // and then b; after the other three nothing more may run.
  const std::pair<End, std::string> cases[] = {
      {[](Object&, Tween self) { self.Kill(); }, ""},
      {[](Object& target, Tween) { tween::KillAll(target); }, ""},
      {[](Object& target, Tween) { target.DestroyAtOnce(); }, ""},
      {[](Object&, Tween self) { self.Complete(); }, "ab"},
  };
  for (const auto& [end, expected] : cases) {
    notes.clear();
    Object& target = Root().Child("Target");
    const Tween sequence = tween::Sequence(target);
    sequence.AppendCallback(Action::Unowned([&] { end(target, sequence); }))
        .AppendCallback(Note('a'))
        .Append(tween::Scale(target, 2, 1))
        .OnComplete(Note('b'));
    Run(2);
    EXPECT_EQ(notes, expected);
  }
}

TEST_F(TweenTest, UnloadingTheSceneEndsItsTweensQuietlyAndFreesThoseWhoWait) {
  struct Waiter : Component {
    Routine Await(Tween tween) { co_await tween; }
  };
  // The tween's function holds a share of this value, so a use count of 1 at the end proves that
  // the unload released the function too.
  const auto held = std::make_shared<int>();
  Object& lasting = Scenes::PersistentRoot().Child("Lasting");
  const Tween pending = tween::Sequence(box)
                            .Append(tween::Progress(box, 1, [held](float) {}))
                            .Join(tween::Shake(box, 1, 5))
                            .Append(tween::MoveX(lasting, 9, 1))
                            .OnComplete(Note('x'));
  Slide(7, 1).Delay(1).RealTime().OnStart(Note('y'));
  tween::MoveY(lasting, 5, 1).OnComplete(Note('a'));
  Waiter& waiter = lasting.Add<Waiter>();
  const RoutineHandle waiting = waiter.StartRoutine(waiter.Await(pending));
  Run(0.5f);
  Scenes::Register("Empty", [](Object&) {});
  Scenes::Load("Empty");
  Run(2);
  EXPECT_EQ(notes, "a");
  // The sequence belongs to the box and dies with the scene at 0.5, before its step on the lasting
  // object would begin at 1, so x stays 0. The object's own tween goes on to y 5 and notes a.
  EXPECT_EQ(lasting.position, Vec2(0, 5));
  // A routine that waits for a tween must be released when that tween is killed, or it would wait
  // forever.
  EXPECT_FALSE(waiting.Running());
  EXPECT_EQ(held.use_count(), 1);
}

// The target dies halfway through both of its tweens. Neither completes, so no letter is noted,
// but the sequence on the box still reaches its slide.
TEST_F(TweenTest, AStepWhoseTargetDiedIsSkippedAndTheRestPlays) {
  Object& doomed = Root().Child("Doomed");
  tween::Scale(doomed, 2, 1).OnComplete(Note('x'));
  tween::Sequence(box)
      .Append(tween::Rotate(doomed, 9, 1).OnComplete(Note('y')))
      .Append(Slide(7, 1));
  Run(0.5f);
  doomed.Destroy();
  Run(1.5f);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(box.position.x, 7);
}

TEST_F(TweenTest, ShakesAndPunchesComeToRestWhenTheyOverlapOrAreKilled) {
  const Vec2 rest{0.1f, 33.3f};
  box.At(rest);
  tween::Shake(box, 0.5f, 10);
  tween::PunchScale(box, 0.5f, 0.5f, 1);
  Run(0.25f);
  EXPECT_GT(Distance(box.position, rest), 0.5f);
  EXPECT_NEAR(box.scale.x, 1.5f, 0.01f);
  // These start while the box is shaken and stretched to 1.5. Had they taken those displaced
  // values for the place of rest, the box would not return to where it was.
  tween::PunchPosition(box, {20, 0}, 0.5f);
  tween::PunchScale(box, 0.5f, 0.5f);
  Run(1);
  EXPECT_EQ(box.position, rest);
  EXPECT_EQ(box.scale, Vec2(1, 1));

  tween::Shake(box, 1, 10).Loops(kForever);
  Run(1.2f);
  tween::KillAll(box);
  // Killing an endless shake in the middle must also put the box back.
  EXPECT_EQ(box.position, rest);
}

// A quarter of the way is the top of the first of two jumps: x is 50 + 100 / 4 = 75 and y is 30.
// The parent is shifted by 50 and scaled by 2, so the pawn's own position there is 12.5 and 15.
TEST_F(TweenTest, AJumpArcsThroughWorldSpace) {
  Object& pawn = box.At(50, 0).Scaled(2).Child("Pawn");
  tween::Jump(pawn, {150, 0}, 30, 2, 1);
  Run(0.25f);
  EXPECT_LT(Distance(pawn.WorldPosition(), {75, 30}), 0.01f);
  Run(0.75f);
  EXPECT_EQ(pawn.WorldPosition(), Vec2(150, 0));
}

}  // namespace
}  // namespace merivalo
