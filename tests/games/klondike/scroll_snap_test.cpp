/*
 * Drags a 400-wide view of three pages with a simulated pointer and checks which page it rests on,
 * and that page changes stop at the first and the last.
 */
#include "games/klondike/scroll_snap.h"

#include "support/pointer_test.h"

namespace merivalo::klondike {
namespace {

class PagedView : public PointerTest {
 protected:
  PagedView() {
    pages = &Root().Child("Pages").Sized(400, 200).Add<ScrollSnapRect>();
    for (int page = 0; page < 3; ++page) pages->AddPage();
    Step();
  }

  // Leftwards, so towards the next page.
  void Swipe(float distance, int frames) {
    Pull({100, 0}, {100 - distance, 0}, frames);
    Up({100 - distance, 0});
    Run(1);
  }

  ScrollSnapRect* pages = nullptr;
};

TEST_F(PagedView, AQuickSwipeTurnsAPageAndASlowOneSettlesOnTheNearest) {
  struct Case {
    float distance;
    int frames;
    int page;
  };
  // With 200 as half a page, 150 turns it at 12.5 a frame but not at 6.25. 250 is past the half
  // and needs no speed, while 60 at 10 a frame stays.
  for (const Case& c : {Case{150, 12, 1}, {150, 24, 0}, {250, 24, 1}, {60, 6, 0}}) {
    pages->SetPage(0);
    Swipe(c.distance, c.frames);
    EXPECT_EQ(pages->CurrentPage(), c.page) << c.distance << " in " << c.frames;
  }
}

TEST_F(PagedView, StopsAtItsEnds) {
  pages->SetPage(2);
  pages->NextScreen();
  EXPECT_EQ(pages->CurrentPage(), 2);
  pages->SetPage(-4);
  pages->PreviousScreen();
  EXPECT_EQ(pages->CurrentPage(), 0);
}

}  // namespace
}  // namespace merivalo::klondike
