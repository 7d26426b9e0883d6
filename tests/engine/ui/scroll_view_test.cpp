/*
 * Drags, flings and wheels two nested scroll views and reads their offsets, which grow from 0 at
 * the start of the content. A pointer event reaches the list, the pages or the button under both,
 * depending on its direction and on whether a view is moving. The pages can scroll by 400 - 200 =
 * 200, the list by 3000 - 300 = 2700.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "support/pointer_test.h"

namespace merivalo {
namespace {

// A vertical list, covered by a button, on the first of two horizontal pages.
class ScrollViewTest : public PointerTest {
 protected:
  ScrollViewTest() {
    // With game time stopped, gliding and springing must still run.
    Time::SetScale(0);
    pages.Content().size.x = 400;
    list.Content().size.y = 3000;
    list.Content().Child("Tile").Stretch().Add<Button>(Action{&list, [this] { ++clicks; }});
  }

  ScrollView& pages = Root().Child("Pages").Sized(200, 300).Add<ScrollView>(Axis::Horizontal);
  ScrollView& list =
      pages.Content().Child("List").Span({0, 0}, {0.5f, 1}).Add<ScrollView>(Axis::Vertical);
  int clicks = 0;
};

TEST_F(ScrollViewTest, ADragGoesToTheViewOfItsDirectionAndClicksNothing) {
  Pull({}, {10, 100});
  Run(0.5f);
  Up({10, 100});
  Run(1);
  EXPECT_NEAR(list.Offset(), 100, 0.01f) << "held still before the release, it does not glide";
  EXPECT_EQ(pages.Offset(), 0);

  // Without a glide the offset is the drag alone: 50 / 200 = 0.25.
  pages.inertia = false;
  Pull({}, {-50, 10});
  Up({-50, 10});
  Run(1);
  EXPECT_NEAR(pages.Offset() / pages.MaxOffset(), 0.25f, 0.001f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilAPressCatchesIt) {
  Pull({}, {0, 100});
  Up({0, 100});
  Run(0.3f);
  const float caught_at = list.Offset();
  EXPECT_GT(caught_at, 200);
  // This press stops the glide and is used up by that; the next one, on a list at rest, clicks.
  Tap({});
  Run(1);
  EXPECT_EQ(list.Offset(), caught_at);
  EXPECT_EQ(clicks, 0);
  Tap({});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBack) {
  Pull({}, {0, -120});
  EXPECT_LT(list.Offset(), -20);
  EXPECT_GT(list.Offset(), -60);
  Up({0, -120});
  Run(1.5f);
  EXPECT_EQ(list.Offset(), 0);

  list.SetOffset(list.MaxOffset());
  list.Content().size.y = 500;
  Run(1.5f);
  // The shorter content ends at 500 - 300, so the list springs back from 2700 to 200.
  EXPECT_EQ(list.Offset(), 200);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
  Move({5, 5});
  Input::Wheel({0, 3});
  Step(3);
  EXPECT_EQ(list.Offset(), 0);
  Input::Wheel({0, -2});
  // Two notches move the list 128; nine sideways stop at the pages' end.
  Input::Wheel({9, 0});
  Run(1);
  EXPECT_NEAR(list.Offset(), 128, 0.01f);
  EXPECT_EQ(pages.Offset(), 200);
}

TEST_F(ScrollViewTest, AnItemCanBeBroughtToTheMiddle) {
  Object& item = list.Content().Child("Row").At(0, 300).Child("Item").At(0, 40).Sized(10, 10);
  list.SetOffset(list.OffsetOf(item));
  EXPECT_EQ(item.WorldPosition(), Vec2());
}

}  // namespace
}  // namespace merivalo
