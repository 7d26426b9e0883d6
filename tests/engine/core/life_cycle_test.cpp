/*
 * Holds the order in which components are created, enabled, started, updated and destroyed to
 * exact traces. Probes append their object's name and the step to a trace that the fixture owns; a
 * test moves the engine on and then takes the trace, which empties it for the next check. Later
 * tests turn to what frames rest on: scaled and real time, modal screens, event subscriptions,
 * seeded random streams, canvas layout and dates.
 */
#include <gmock/gmock.h>

#include "engine/core/calendar.h"
#include "engine/core/camera.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}

  int fixed_steps = 0;

 private:
  void Note(const char* what) { trace_.push_back(object().name + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  // Fixed steps don't come once a frame, so a note here would upset the exact traces; a count is
  // enough.
  void FixedUpdate() override { ++fixed_steps; }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Trace& trace_;
};

// Runs what a test gives it.
struct Hooks : Component {
  void OnEnable() override { enable(); }
  void OnDestroy() override { destroy(); }

  // Tests leave one or both unset, so calling an empty action has to do nothing.
  Action enable, destroy;
};

class LifeCycle : public EngineTest {
 protected:
  // The engine goes first because its probes still write to the trace while they are destroyed,
  // and the trace, a member of this class, would otherwise be gone before the base class lets go
  // of the engine.
  ~LifeCycle() override { engine.reset(); }
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(LifeCycle, ASceneIsCreatedWholeBeforeAnythingStarts) {
  Scenes::Register("Two", [this](Object& root) {
    root.Child("a").Add<Probe>(trace);
    root.Child("b").Add<Probe>(trace);
  });
  Scenes::RegisterAlias("Other name", "Two");
  Scenes::OnLoaded().Add(Callback<const std::string&>::Unowned(
      [this](const std::string& name) { trace.push_back(name); }));
  Scenes::Load("Other name");
  // An unknown name is logged and must not displace the load that is already waiting.
  Scenes::Load("Unknown");
  Step();
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable", "Two", "a start",
                                  "b start", "a update", "b update", "a late", "b late"));
  EXPECT_EQ(log.Count("no scene \"Unknown\""), 1);
}

TEST_F(LifeCycle, AnInactiveObjectStartsAtItsFirstActivationOnly) {
  Object& parent = Root().Child("parent").Inactive();
  parent.Child("a").Add<Probe>(trace);
  Step();
  // Creation doesn't wait for activation; enabling and starting do.
  EXPECT_THAT(Take(), ElementsAre("a create"));
  parent.SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("a enable", "a start", "a update", "a late"));
  parent.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("a disable"));
  parent.SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("a enable", "a update", "a late"));
}

TEST_F(LifeCycle, WhatAFrameMakesStartsBeforeThatFrameIsDrawn) {
  // The call comes after this frame's updates, so the new probe is started in the same frame but
  // gets its first update in the next.
  Root().Add<Hooks>().Invoke(NextFrame(), [this] { Root().Child("a").Add<Probe>(trace); });
  Step();
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "a start"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a update", "a late"));
}

TEST_F(LifeCycle, AParentThatIsBeingActivatedCanStartARoutineOnItsChild) {
  Object& parent = Root().Child("parent").Inactive();
  Hooks& child = parent.Child("child").Add<Hooks>();
  const auto wait = []() -> Routine { co_await Seconds(1); };
  RoutineHandle routine;
  parent.Add<Hooks>().enable = {&child, [&] { routine = child.StartRoutine(wait()); }};
  parent.SetActive(true);
  EXPECT_TRUE(routine.Running());
}

TEST_F(LifeCycle, DestructionHandlersMayMoveAndDestroyTheirNeighbours) {
  const Ref<Object> parent = Root().Child("parent");
  Hooks& hooks = parent->Child("first").Add<Hooks>();
  const Ref<Object> moved = parent->Child("moved").Add<Probe>(trace).object();
  const Ref<Object> destroyed = parent->Child("destroyed").Add<Probe>(trace).object();
  // While the parent is being destroyed, this handler moves one sibling out of it, destroys
  // another and asks for the parent's destruction again. The walk over the children has to survive
  // all three.
  hooks.destroy = {&hooks, [&] {
                     moved->MakePersistent();
                     destroyed->DestroyAtOnce();
                     parent->DestroyAtOnce();
                   }};
  Step();
  Take();
  parent->DestroyAtOnce();
  Step();
  // Both siblings are disabled before the handler runs. The moved one is then enabled again in its
  // new place and goes on updating, while the other is destroyed just once.
  EXPECT_THAT(Take(), ElementsAre("moved disable", "destroyed disable", "moved enable",
                                  "destroyed destroy", "moved update", "moved late"));
  EXPECT_FALSE(parent || destroyed);
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrame) {
  const Ref<Probe> probe = Root().Child("a").Add<Probe>(trace);
  Step();
  Take();
  // Three requests for the same component end in one disable and one destroy, after it has had its
  // last update.
  probe->object().Destroy();
  probe->object().Destroy();
  probe->DestroyComponent();
  EXPECT_TRUE(probe);
  Step();
  EXPECT_THAT(Take(), ElementsAre("a update", "a late", "a disable", "a destroy"));
  EXPECT_FALSE(probe);
}

TEST_F(LifeCycle, OnlyPersistentObjectsSurviveASceneChange) {
  Scenes::Register("Empty", [](Object&) {});
  const Ref<Object> passing = Root().Child("passing");
  const Ref<Object> lasting = Root().Child("lasting");
  lasting->MakePersistent();
  Scenes::LoadInBackground("Empty");
  Step();
  // A background load isn't carried out in the first step, so the old scene lives one frame
  // longer.
  EXPECT_TRUE(passing);
  Step();
  EXPECT_FALSE(passing);
  EXPECT_EQ(Scenes::Find("lasting"), lasting.Get());
}

TEST_F(LifeCycle, TimeScaleZeroStopsGameTimeAndTheFixedStepButNotFrames) {
  const Probe& probe = Root().Child("a").Add<Probe>(trace);
  Run(1);
  // One second of game time holds 50 fixed steps of 0.02 s, give or take one at the border.
  EXPECT_NEAR(probe.fixed_steps, 50, 1);
  const int steps = probe.fixed_steps;
  Take();
  Time::SetScale(0);
  Run(1);
  EXPECT_EQ(probe.fixed_steps, steps);
  // 60 frames with an update and a late update each; frames go on though game time stands still.
  EXPECT_EQ(Take().size(), 120);
  EXPECT_NEAR(Time::Now(), 1, 1e-4);
  EXPECT_NEAR(Time::RealNow(), 2, 1e-4);
}

TEST_F(LifeCycle, AModalScreenHoldsEverythingElseButTheCalendar) {
  Root().Child("game").Add<Probe>(trace);
  Object& screen = Root().Child("screen");
  screen.Add<Probe>(trace);
  engine->SetModal(&screen);
  Run(2);
  Take();
  Step();
  EXPECT_THAT(Take(), ElementsAre("screen update", "screen late"));
  // The screen was modal from the first frame, so the real-time clock hasn't moved either. The
  // calendar alone has gone on by the two seconds.
  EXPECT_EQ(Time::RealNow(), 0);
  EXPECT_EQ(FormatDateTime(CalendarNow()), "2026-03-05T10:00:02");
  screen.DestroyAtOnce();
  Take();
  Step();
  // Its start was held back too and comes only now, ahead of its first update.
  EXPECT_THAT(Take(), ElementsAre("game start", "game update", "game late"));
}

TEST_F(LifeCycle, EventsRunOverASnapshotAndDropTheDead) {
  Event<int> event;
  Object& first = Root().Child("first");
  Object& second = Root().Child("second");
  Object& third = Root().Child("third");
  event.Add(&first, [&](int depth) {
    trace.push_back(fmt::format("first {}", depth));
    if (depth > 0) return;
    // The handler destroys its own subscriber and then goes on using its captures, so the event
    // must keep the closure alive until the call returns.
    first.DestroyAtOnce();
    second.DestroyAtOnce();
    event.Add(&third, [&](int inner) { trace.push_back(fmt::format("late {}", inner)); });
    event(1);
  });
  event.Add(&second, [&](int) { trace.emplace_back("second"); });
  event.Add(&third, [&](int depth) { trace.push_back(fmt::format("third {}", depth)); });
  event(0);
  // The outer call goes over first, second and third as they stood at its beginning. The inner one
  // finds the first two dead and reaches third and the new late handler. Back in the outer call
  // second is skipped and third still gets its 0, but late isn't in that snapshot.
  EXPECT_THAT(Take(), ElementsAre("first 0", "third 1", "late 1", "third 0"));
  // Third owns two subscriptions, its own and the late one, and both go with this one call.
  event.Remove(&third);
  EXPECT_FALSE(event.HasSubscribers());
}

using TimeAndChance = EngineTest;

TEST_F(TimeAndChance, AnEasingByAFractionCoversTheSameWayAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    float left = 1;
    for (int frame = 0; frame < rate / 2; ++frame) {
      engine->Frame(1.0 / rate);
      // The fraction is meant per frame at 60 a second. At 30 a second each of the 15 frames has
      // to cover 1 - 0.9 * 0.9 = 0.19 of what is left, so half a second leaves 0.9 to the power of
      // 30 at any rate.
      left *= 1 - Time::FrameFraction(0.1f);
    }
    EXPECT_NEAR(left, std::pow(0.9f, 30), 1e-4) << rate;
  }
}

TEST_F(TimeAndChance, ASeedRepeatsEveryStreamWhateverTheDecorationDraws) {
  const auto draws = [this](std::uint64_t seed, int sparkles) {
    Restart({.seed = seed});
    for (int i = 0; i < sparkles; ++i) EffectsRandom().Next();
    return std::pair(Random().Next(), StrongRandom().Next());
  };
  const auto first = draws(7, 0), other = draws(8, 0);
  // Five extra draws for effects leave the other two streams where they were.
  EXPECT_EQ(draws(7, 5), first);
  EXPECT_NE(first.first, first.second);
  EXPECT_NE(first.first, other.first);
  EXPECT_NE(first.second, other.second);
}

using Space = EngineTest;

TEST_F(Space, AnchorsFollowTheCanvasAndTransformsNest) {
  Object& bar = Root().Child("bar").DockTop(40, {.top = 10, .right = 20});
  Object& knob = bar.Child("knob").Anchor(anchor::kLeft).At(5, 0).Sized(10, 20);
  EXPECT_EQ(bar.WorldRect(), (Rect{{-180, 310}, {160, 350}}));
  Camera::SetScreenSize({1200, 1600});
  // The canvas is now 480 high, so its top is at 240. The bar lies 10 below that, from 190 to 230,
  // with its middle at 210. The knob's left edge is 5 in from the bar's left end at -180.
  EXPECT_EQ(knob.WorldRect(), (Rect{{-175, 200}, {-165, 220}}));

  Object& turned = Root().Child("turned").At(10, 0).Rotated(90).Scaled(2);
  knob.SetParent(turned);
  // A change of parent keeps the place in the world, not the local position.
  EXPECT_LT(Distance(knob.WorldPosition(), {-175, 210}), 1e-3);
  knob.SetLocalPosition({3, 0});
  // Scaling makes (3, 0) into (6, 0), the quarter turn makes that (0, 6), and the parent's place
  // adds 10 to x.
  EXPECT_LT(Distance(knob.WorldPosition(), {10, 6}), 1e-3);
}

TEST_F(Space, AWindowOfAnotherShapeGetsBands) {
  Camera::SetScreenSize({1920, 960});
  EXPECT_EQ(Camera::CanvasSize(), Vec2(360, 480));
  // 960 pixels show 480 units, so the canvas is 720 pixels wide and leaves a band of (1920 - 720)
  // / 2 = 600 on each side.
  EXPECT_EQ(Camera::WorldToScreen(Camera::ViewportToWorld({0, 0})), Vec2(600, 0));
  Camera::SetScreenSize({360, 1000});
  EXPECT_EQ(Camera::CanvasSize(), Vec2(360, 800));
}

TEST(Calendar, ParsesOnlyRealDates) {
  EXPECT_EQ(FormatDateTime(*ParseDateTime("2028-02-29")), "2028-02-29T00:00:00");
  for (const char* bad : {"", "niente", "2026-02-30", "2026-03-05T25:00", "2026-03-05 x"}) {
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  }
}

}  // namespace
}  // namespace merivalo
