/*
 * Taps two toggles of one group and records the order in which their callbacks run.
 */
#include "engine/ui/toggle.h"

#include "support/pointer_test.h"

namespace merivalo {
namespace {

using ToggleTest = PointerTest;

TEST_F(ToggleTest, AGroupKeepsOneOnAndReportsTheOldBeforeTheNew) {
  auto& group = Root().Add<ToggleGroup>();
  auto& left = Root().Child("Left").At(-50, 0).Sized(40, 40).Add<Toggle>(true, &group);
  auto& right = Root().Child("Right").At(50, 0).Sized(40, 40).Add<Toggle>(false, &group);
  std::string heard;
  left.OnChanged.Add(&left, [&](bool on) { heard += on ? "L" : "l"; });
  right.OnChanged.Add(&right, [&](bool on) { heard += on ? "R" : "r"; });

  Tap({50, 0});
  // The group keeps its selected toggle on, so a second tap reports nothing.
  Tap({50, 0});
  EXPECT_EQ(heard, "lR");
  // Quiet holds for the left toggle alone; the right one, switched off by the group, still
  // reports.
  left.SetOnQuietly(true);
  EXPECT_EQ(heard, "lRr");
  EXPECT_EQ(group.Selected(), &left);

  group.allow_none = true;
  Tap({-50, 0});
  EXPECT_EQ(group.Selected(), nullptr);
}

}  // namespace
}  // namespace merivalo
