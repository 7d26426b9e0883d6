#pragma once

#include <vector>

#include "shell/frame/tutorial_page.h"

namespace merivalo {

class CanvasGroup;
class Label;
class PageDots;
class SlabButton;

// How a tutorial's window tells the player where they are among its pages.
enum class PageMarks { kDots, kCount };

// The window of every tutorial, built on `root`: "How to play" over one page at a time, a row of
// dots or a count such as "2/5" below it, and the previous, play and next buttons. It begins
// unseen, every page is shown, and its buttons are silent: the pager brings it to life.
struct TutorialPanel {
  TutorialPanel(Object& root, const std::vector<TutorialPage>& contents,
                PageMarks marks = PageMarks::kDots);

  CanvasGroup* group;
  std::vector<Object*> pages;
  // Exactly one of these two is set.
  PageDots* dots = nullptr;
  Label* count = nullptr;
  SlabButton* previous;
  SlabButton* next;
  SlabButton* close;
};

}  // namespace merivalo
