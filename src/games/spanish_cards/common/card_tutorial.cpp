/*
 * Connects the tutorial window's buttons to the pages and shows one page at a time. Closing the
 * window stores the flag that marks the tutorial as seen.
 */
#include "games/spanish_cards/common/card_tutorial.h"

#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/page_dots.h"
#include "shell/kit/slab_button.h"

namespace merivalo::spanish_cards {

void CardGameTutorial::OnCreate() {
  const TutorialWindow window(object().Inactive(), contents_);
  window.group->SetShown(true);
  tutorials = window.pages;
  dots_ = window.dots;
  for (SlabButton* button : {window.previous, window.next, window.close}) {
    button->OnClick.Add([] { PlayClick(); });
  }
  // The pairing looks crossed but is right: MoveNext turns by -1, to the page before, and
  // MovePrevious turns by +1.
  window.previous->OnClick.Add(this, &CardGameTutorial::MoveNext);
  window.next->OnClick.Add(this, &CardGameTutorial::MovePrevious);
  window.close->OnClick.Add(this, &CardGameTutorial::CloseTutorial);
}

void CardGameTutorial::CloseTutorial() {
  Prefs().SaveInt(TutoID, 1);
  object().SetActive(false);
}

void CardGameTutorial::ShowPage(int page) {
  const int count = static_cast<int>(tutorials.size());
  // Wraps at both ends: of four pages, -1 leads to page 3 and 4 leads to page 0.
  pointer = page < 0 ? count - 1 : page < count ? page : 0;
  for (int i = 0; i < count; ++i) tutorials[i]->SetActive(i == pointer);
  dots_->current = pointer;
}

}  // namespace merivalo::spanish_cards
