/*
 * Taps through a tutorial of identical pages, checking when it closes, runs its action and stores
 * its mark.
 */
#include "games/common/plain_tutorial.h"

#include "engine/prefs/prefs.h"
#include "support/pointer_test.h"

namespace merivalo {
namespace {

class PlainTutorial : public PointerTest {
 protected:
  void Open(int pages, Action start_snake) {
    const TutorialPage page{"kit_play", [](Object&) {}};
    panel.Add<Ctrl_TutorialBuscaminas>(std::vector(pages, page), std::move(start_snake));
    panel.SetActive(true);
    Step();
  }
  // The button must exist below the panel, as its position is read without a check.
  void Press(std::string_view button) { Tap(panel.FindDescendant(button)->WorldPosition()); }

  Object& panel = Root().Child("Pager");
};

TEST_F(PlainTutorial, ItClosesOnlyFromItsLastPageAndThenStartsTheSnake) {
  int starts = 0;
  Open(3, Action::Unowned([&] { ++starts; }));
  // From page 1 the taps lead to 1, 1, 2, 2, 3 and 3: the early closes and the steps past either
  // end change nothing.
  for (const char* button : {"Previous", "Close", "Next", "Close", "Next", "Next"}) Press(button);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(starts, 0);
  Press("Close");
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Prefs().GetInt("snake_tutorial"), 1);
}

TEST_F(PlainTutorial, WithoutASnakeItStoresNothing) {
  Open(1, {});
  Press("Close");
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(Prefs().HasKey("snake_tutorial"));
}

}  // namespace
}  // namespace merivalo
