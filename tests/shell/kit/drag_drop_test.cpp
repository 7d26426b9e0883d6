#include "shell/kit/drag_drop.h"

#include <optional>

#include "support/pointer_test.h"

namespace merivalo {
namespace {

class DragAndDrop : public PointerTest {
 protected:
  DragAndDrop() {
    item = &Root().Child("Item").At(-100, 0).Sized(40, 60).Add<Draggable>();
    near = &Root().Child("Near").At(60, 0).Sized(50, 70).Add<DropTarget>();
    far = &Root().Child("Far").At(100, 0).Sized(50, 70).Add<DropTarget>();
    for (DropTarget* target : {near, far}) {
      target->OnDropped.Add(&owner, [this, target](Draggable&) { taker = target; });
    }
    item->OnReturned.Add(&owner, [this](Draggable&) { returned = true; });
    Step();
  }

  void DragTo(Vec2 to) {
    Pull({-100, 0}, to);
    Up(to);
    Run(0.5f);
  }

  struct : Tracked {
  } owner;
  Draggable* item = nullptr;
  DropTarget* near = nullptr;
  DropTarget* far = nullptr;
  DropTarget* taker = nullptr;
  bool returned = false;
};

TEST_F(DragAndDrop, GoesToTheNearestTargetThatItOverlaps) {
  DragTo({75, 0});
  EXPECT_EQ(taker, near);
  EXPECT_FALSE(returned);
}

TEST_F(DragAndDrop, PassesOverATargetThatRefusesIt) {
  near->SetRule(&owner, [](const Draggable&) { return false; });
  DragTo({75, 0});
  EXPECT_EQ(taker, far);
}

// A target may judge by where the finger let go rather than by the overlap.
TEST_F(DragAndDrop, ARuleSeesWhereTheFingerLetGo) {
  std::optional<Vec2> seen;
  near->SetRule(&owner, [&seen](const Draggable& item) {
    seen = item.PointerPosition();
    return false;
  });
  DragTo({75, 10});
  ASSERT_TRUE(seen);
  EXPECT_NEAR(seen->x, 75, 0.01f);
  EXPECT_NEAR(seen->y, 10, 0.01f);
  EXPECT_EQ(taker, far);
}

TEST_F(DragAndDrop, PrefersALowerPriorityToANearerTarget) {
  near->priority = 1;
  DragTo({75, 0});
  EXPECT_EQ(taker, far);
}

TEST_F(DragAndDrop, FliesBackWhenNothingTakesIt) {
  DragTo({-20, 100});
  EXPECT_EQ(taker, nullptr);
  EXPECT_TRUE(returned);
  EXPECT_NEAR(item->object().WorldPosition().x, -100, 0.01f);
  EXPECT_FALSE(item->object().draw_order);
}

TEST_F(DragAndDrop, StaysPutWhileItMayNotBeDragged) {
  item->draggable = false;
  DragTo({75, 0});
  EXPECT_EQ(taker, nullptr);
  EXPECT_NEAR(item->object().WorldPosition().x, -100, 0.01f);
}

// Lifted at the press: a quick release is a tap, which leaves it where it is for the game to keep
// or send home; a later one is a drop. While carried it stays where its confinement puts it.
TEST_F(DragAndDrop, LiftedAtThePressATapIsToldFromADrop) {
  item->lift_on_press = true;
  item->tap_seconds = 0.1f;
  item->lift_offset = {0, 30};
  int taps = 0;
  item->OnTapped.Add(&owner, [&taps](Draggable&) { ++taps; });

  Down({-100, 0});
  EXPECT_TRUE(item->Carried());
  EXPECT_NEAR(item->object().WorldPosition().y, 30, 0.01f);
  Up({-100, 0});
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(item->Away());
  item->SendHome();
  Run(0.5f);
  EXPECT_TRUE(returned);
  EXPECT_NEAR(item->object().WorldPosition().y, 0, 0.01f);

  item->SetConfinement(&owner, [](Vec2 at) { return Vec2{std::min(at.x, 70.f), at.y}; });
  Pull({-100, 0}, {75, -30}, 12);
  EXPECT_NEAR(item->object().WorldPosition().x, 70, 0.01f);
  Up({75, -30});
  Run(0.5f);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(taker, near);
}

// Held at the finger, it hangs by lift_offset from the finger wherever it was gripped; the flight
// back is announced as it begins.
TEST_F(DragAndDrop, HeldAtTheFingerItHangsFromItAndItsFlightHomeIsAnnounced) {
  item->lift_on_press = item->hold_at_finger = true;
  item->lift_offset = {0, 30};
  bool heading_home = false;
  item->OnHeadingHome.Add(&owner, [&](Draggable&) { heading_home = !returned; });

  Down({-90, 10});
  EXPECT_NEAR(item->object().WorldPosition().x, -90, 0.01f);
  EXPECT_NEAR(item->object().WorldPosition().y, 40, 0.01f);
  for (const Vec2 to : {Vec2{-60, 60}, Vec2{-20, 150}}) Move(to);
  EXPECT_NEAR(item->object().WorldPosition().x, -20, 0.01f);
  EXPECT_NEAR(item->object().WorldPosition().y, 180, 0.01f);
  Up({-20, 150});
  EXPECT_TRUE(heading_home);
  EXPECT_FALSE(returned);
  Run(0.5f);
  EXPECT_TRUE(returned);
  EXPECT_NEAR(item->object().WorldPosition().x, -100, 0.01f);
}

}  // namespace
}  // namespace merivalo
