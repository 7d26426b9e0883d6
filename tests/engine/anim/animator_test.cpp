/*
 * Plays two clips on a box and checks how the animator moves between them. Idle turns the box
 * endlessly and Hop lifts it once, so rotation and height tell which clip ran and for how long.
 * Both events write into one string, which also shows their order.
 */
#include "engine/anim/animator.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    anim.Define("Idle", [this] {
      return tween::Rotate(box.Rotated(0), 60, 1).Eased(Ease::Linear).Loops(kForever);
    });
    anim.Define(
        "Hop",
        [this] {
          return tween::Sequence(box)
              .Append(tween::MoveY(box.At(0, 0), 60, 1).Eased(Ease::Linear))
              .InsertCallback(0.5f, anim.Raise("Midway"));
        },
        "Idle");
    for (auto* event : {&anim.OnEvent, &anim.OnFinished}) {
      event->Add(&box, [this](std::string_view name) { heard += name; });
    }
  }

  Object& box = Root().Child("Box");
  Animator& anim = box.Add<Animator>(true);
  std::string heard;
};

TEST_F(AnimatorTest, ATriggerReplacesTheClipWhichReportsAndHandsOn) {
  // The clips must advance even at time scale 0.
  Time::SetScale(0);
  anim.SetDefault("Idle");
  Run(0.5f);
  anim.Trigger("Hop");
  // An unknown name is only logged and leaves Hop playing.
  anim.Trigger("Fly");
  EXPECT_EQ(log.Count("no clip \"Fly\""), 1);
  Run(1);
  EXPECT_NEAR(box.position.y, 60, 0.01f);
  EXPECT_EQ(heard, "MidwayHop");
  EXPECT_EQ(anim.Current(), "Idle");
  EXPECT_TRUE(anim.Playing());
}

TEST_F(AnimatorTest, DisablingPausesWhileReactivationStartsTheDefaultOrAWaitingTrigger) {
  anim.SetDefault("Idle").Trigger("Hop");
  Run(0.25f);
  anim.SetEnabled(false);
  Run(1);
  anim.SetEnabled(true);
  Run(0.25f);
  // Hop climbs 60 a second: 0.25 seconds before the pause and 0.25 after it give 30, and the
  // second spent disabled adds nothing.
  EXPECT_NEAR(box.position.y, 30, 0.01f);
  EXPECT_EQ(box.rotation, 0);

  box.SetActive(false);
  box.SetActive(true);
  Run(0.25f);
  // Reactivation drops Hop at 30 and starts Idle, which turns 60 degrees a second: 15 after a
  // quarter.
  EXPECT_NEAR(box.position.y, 30, 0.01f);
  EXPECT_NEAR(box.rotation, 15, 0.01f);

  box.SetActive(false);
  anim.Trigger("Hop");
  Run(1);
  box.SetActive(true);
  Run(0.25f);
  // The trigger waited while the box was inactive, so Hop has run for only 0.25 seconds, from 0 to
  // 15.
  EXPECT_NEAR(box.position.y, 15, 0.01f);
}

// The fixture's handler was added first and notes Midway; then the box goes, together with the
// animator that is raising the event, and Hop never reports its end.
TEST_F(AnimatorTest, AnEventMayDestroyTheObject) {
  anim.OnEvent.Add(&box, [this](std::string_view) { box.DestroyAtOnce(); });
  anim.Trigger("Hop");
  Run(2);
  EXPECT_EQ(heard, "Midway");
}

}  // namespace
}  // namespace merivalo
