/*
 * Checks how a session finds and presses targets that are covered, disabled, moving or scrolled
 * out of sight. Each button appends its name to one shared string, which therefore shows both what
 * was pressed and in what order.
 */
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

class SessionTest : public AppTest {
 protected:
  SessionTest() {
    Launch();
    Scenes::Register("Blank", [](Object&) {});
    EXPECT_TRUE(session->Open("Blank"));
  }

  Object& AddButton(Object& parent, const std::string& name) {
    Object& object = parent.Child(name).Sized(60, 60);
    // The name is captured by value because the action outlives this call.
    object.Add<Button>(Action::Unowned([this, name] { tapped += name; }));
    return object;
  }

  std::string tapped;
};

TEST_F(SessionTest, TapsOnlyWhatAFingerCouldReach) {
  Object& root = Scenes::Root();
  AddButton(root, "Peeking");
  AddButton(root, "Buried").At(0, -15);
  // Top lies exactly over Buried, while Peeking, 15 units off, keeps a strip of its 60 uncovered.
  AddButton(root.Child("Pile"), "Top").At(0, -15);
  AddButton(root, "Dead").At(100, 0).Get<Button>()->interactable = false;

  EXPECT_FALSE(session->Tap("Buried"));
  EXPECT_FALSE(session->Tap("Dead"));
  EXPECT_FALSE(session->Tap("Other/Top"));
  EXPECT_TRUE(session->Tap("Pile/Top"));
  EXPECT_TRUE(session->Tap("Peeking"));
  EXPECT_EQ(tapped, "TopPeeking");
}

TEST_F(SessionTest, HitsATargetOnTheMove) {
  tween::MoveY(AddButton(Scenes::Root(), "Darting"), 6000, 1).Eased(Ease::Linear);
  EXPECT_TRUE(session->Tap("Darting"));
  EXPECT_EQ(tapped, "Darting");
}

TEST_F(SessionTest, ScrollsToATargetWithoutTappingOnTheWay) {
  Object& list = Scenes::Root().Child("List").Sized(60, 200).Add<ScrollView>().Content();
  constexpr int kRows = 20;
  // Twenty rows of 60 make 1200 units behind a view 200 high, so row 19 starts far out of sight.
  list.size.y = kRows * 60;
  for (int row = 0; row < kRows; ++row) {
    AddButton(list, std::to_string(row)).Anchor(anchor::kTop).At(Vec2{0, -60 * row});
  }

  EXPECT_TRUE(session->Tap("19"));
  EXPECT_TRUE(session->Tap("3"));
  // Row 19 and then row 3; a row pressed while scrolling would add its own name.
  EXPECT_EQ(tapped, "193");
}

}  // namespace
}  // namespace merivalo
