#pragma once

#include <string>
#include <vector>

#include "shell/frame/tutorial_pager.h"

namespace merivalo::spanish_cards {

// The tutorial of a card game that does without the shell's frame. Its pages go round in a ring,
// and closing it sets the stored flag `TutoID`.
class CardGameTutorial : public TutorialPager {
 public:
  CardGameTutorial(std::string seen_key, std::vector<TutorialPage> pages)
      : TutorialPager(std::move(pages),
                      PagerRules{.ring = true, .clicks = true, .closed_key = seen_key}),
        TutoID(std::move(seen_key)) {}

  const std::string TutoID;

  void OpenTutorial() { Open(); }
  void CloseTutorial() { Close(); }
  // These turn the ring, not the page: the first shows the page before, the second the one after.
  void MoveNext() { Turn(-1); }
  void MovePrevious() { Turn(+1); }
};

}  // namespace merivalo::spanish_cards
