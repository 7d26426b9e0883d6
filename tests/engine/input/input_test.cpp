/*
 * Drives pointer and keys through whole frames and checks both ways of seeing them: events sent to
 * areas, and state that is polled. Areas write their events into one string in the order they
 * come, and Heard() hands it over and clears it, so each check covers only what happened since the
 * last.
 */
#include "engine/core/time.h"
#include "engine/render/mask.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "support/pointer_test.h"

namespace merivalo {
namespace {

class InputTest : public PointerTest {
 protected:
  // A 100 dp square that notes its down, up, tap and drop events.
  PointerArea& Area(Object& parent, const std::string& name, Vec2 at = {}) {
    PointerArea& area = parent.Child(name).At(at).Sized(100, 100).Add<PointerArea>();
    Listen(area.OnDown, name + ".down");
    Listen(area.OnUp, name + ".up");
    Listen(area.OnTap, name + ".tap");
    Listen(area.OnDrop, name + ".drop");
    return area;
  }
  void Listen(Event<const PointerEvent&>& event, const std::string& note) {
    event.Add(&Root(), [this, note](const PointerEvent&) { heard_ += note + " "; });
  }
  std::string Heard() { return std::exchange(heard_, {}); }

 private:
  std::string heard_;
};

TEST_F(InputTest, DownAndUpMayShareAFrameEvenAtTimeScaleZero) {
  Time::SetScale(0);
  Area(Root(), "a");
  Tap({10, 20});
  EXPECT_EQ(Heard(), "a.down a.up a.tap ");
  // Press and release fall into the same frame, so both show while held is already false.
  EXPECT_TRUE(Pointer().pressed && Pointer().released && !Pointer().held);
  EXPECT_LT(Distance(Pointer().position, {10, 20}), 0.01f);
  Step();
  EXPECT_FALSE(Pointer().pressed || Pointer().released);
}

TEST_F(InputTest, TwoTapsInOneFrameAreBothSeenByPolling) {
  for (int i = 0; i < 2; ++i) {
    Input::PointerDown({});
    Input::PointerUp({});
  }
  // The second press is kept for the next frame; merged into one, polling would miss it.
  for (const bool expected : {true, true, false}) {
    Step();
    EXPECT_EQ(Pointer().pressed, expected);
  }
}

TEST_F(InputTest, AKeyIsPressedForOneFrameAndHeldUntilItComesUp) {
  Input::KeyDown(Key::Left);
  Input::KeyDown(Key::Back);
  Input::KeyUp(Key::Back);
  Step();
  EXPECT_TRUE(KeyPressed(Key::Left) && KeyPressed(Key::Back) && !KeyHeld(Key::Back));
  Step();
  EXPECT_TRUE(!KeyPressed(Key::Left) && KeyHeld(Key::Left));
}

TEST_F(InputTest, TheHitTestHonoursOrderMasksGroupsAndPadding) {
  PointerArea& low = Area(Root(), "low");
  Object& panel = Root().Child("Panel").Sized(20, 20);
  PointerArea& high = Area(panel, "high");
  EXPECT_EQ(HitTest({30, 0}), &high);
  low.object().draw_order = 1;
  // The raised draw order beats the later place in the tree that put the panel's area on top
  // before.
  EXPECT_EQ(HitTest({30, 0}), &low);
  low.object().draw_order.reset();

  panel.Add<Mask>();
  // The mask cuts the upper area down to the panel, 10 to each side, so a point at 30 falls
  // through to the lower one.
  EXPECT_EQ(HitTest({30, 0}), &low);
  EXPECT_EQ(HitTest({55, 0}), nullptr);
  low.padding = 10;
  // The area ends at 50 and the padding carries it to 60.
  EXPECT_EQ(HitTest({55, 0}), &low);

  CanvasGroup& group = panel.Add<CanvasGroup>();
  // A group that isn't interactable still swallows the tap; only when it stops blocking does the
  // lower area hear it.
  group.interactable = false;
  Tap({});
  EXPECT_EQ(Heard(), "");
  group.blocks_pointer = false;
  Tap({});
  EXPECT_EQ(Heard(), "low.down low.up low.tap ");
}

TEST_F(InputTest, APressThatNobodyDragsIsATapOnlyIfItEndsOverTheArea) {
  const PointerArea& area = Area(Root(), "a");
  Pull({}, {90, 0});
  // 90 is outside the square, which ends at 50. The press isn't lost for good, though: coming back
  // to 40 restores it.
  EXPECT_FALSE(area.Pressed());
  Move({40, 0});
  EXPECT_TRUE(area.Pressed());
  Up({40, 0});
  EXPECT_EQ(Heard(), "a.down a.up a.tap ");
  Down({});
  Up({90, 0});
  EXPECT_EQ(Heard(), "a.down a.up ");
}

TEST_F(InputTest, ADragIsNoTapAndDropsOnWhatLiesUnderTheDraggedObject) {
  PointerArea& slot = Area(Root(), "slot", {120, 0});
  Listen(slot.OnEnter, "slot.enter");
  PointerArea& card = Area(Root(), "card");
  Listen(card.OnDragBegin, "card.begin");
  Listen(card.OnDragEnd, "card.end");
  card.OnDrag.Add(&card, [&](const PointerEvent& event) { card.object().position += event.delta; });

  Pull({}, {6, 0});
  Up({6, 0});
  // Moving by 6 is too little to begin a drag, so this is still a tap.
  EXPECT_EQ(Heard(), "card.down card.up card.tap ");
  Pull({}, {120, 0}, 40);
  Up({120, 0});
  // The card itself lies on top at the pointer, yet the slot beneath it gets the enter and the
  // drop. The drop comes after the card's up and before the end of its drag.
  EXPECT_EQ(Heard(), "card.down card.begin slot.enter card.up slot.drop card.end ");
  EXPECT_NEAR(card.object().position.x, 120, 0.01f);
}

TEST_F(InputTest, UpAndDragEndReachAHiddenAreaAndADestroyedOneIsForgotten) {
  PointerArea& area = Area(Root(), "a");
  Listen(area.OnDragEnd, "a.end");
  Pull({}, {30, 0});
  area.object().SetActive(false);
  Up({30, 0});
  EXPECT_EQ(Heard(), "a.down a.up a.end ");

  area.object().SetActive(true);
  area.OnDragBegin.Add(&area, [&](const PointerEvent&) { area.object().DestroyAtOnce(); });
  Pull({}, {30, 0});
  Up({30, 0});
  // The area is destroyed as its drag begins, so neither the up nor the drag end is delivered.
  EXPECT_EQ(Heard(), "a.down ");
}

TEST_F(InputTest, ASecondFingerIsIgnoredAndACancelIsAReleaseWithoutATap) {
  Area(Root(), "a");
  Area(Root(), "b", {120, 0});
  Down({}, 1);
  Down({120, 0}, 2);
  Move({125, 0}, 2);
  // Only the finger that came down first moves the pointer.
  EXPECT_EQ(Pointer().position, Vec2());
  Input::PointerCancel();
  Step();
  EXPECT_TRUE(Pointer().released && !Pointer().held);
  Up({125, 0}, 2);
  Up({}, 1);
  // The cancel has already ended the press, so the late releases of both fingers add nothing.
  EXPECT_EQ(Heard(), "a.down a.up ");
}

TEST_F(InputTest, AModalScreenTakesAllInputAndLeaksNone) {
  Area(Root(), "game");
  Object& screen = Root().Child("Screen");
  screen.Child("Close").At(120, 0).Sized(40, 40).Add<Button>(
      Action{&screen, [&] { screen.SetActive(false); }});
  Down({});
  engine->SetModal(&screen);
  Up({});
  Tap({});
  // The modal screen ends the press on the area below with an up but no tap, and the next tap
  // doesn't get through to it.
  EXPECT_EQ(Heard(), "game.down game.up ");

  Input::KeyDown(Key::Back);
  Tap({120, 0});
  ASSERT_EQ(engine->Modal(), nullptr);
  // The tap closes the screen within this frame, but its press and the Back key were the screen's,
  // so polling must not show them to the game.
  EXPECT_FALSE(Pointer().pressed || Pointer().released || KeyPressed(Key::Back));
  Step();
  EXPECT_TRUE(Pointer().released) << "of the press that the screen interrupted";
}

}  // namespace
}  // namespace merivalo
