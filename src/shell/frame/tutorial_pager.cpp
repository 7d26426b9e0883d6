/*
 * Holds one current page, from which Refresh derives the visible page, the buttons and the marks;
 * a change of page therefore goes through ShowPage. Opening and closing either take effect at once
 * or follow a fade, whose completion does the last step. Hidden is where both ways of closing
 * switch the object off and raise the event.
 */
#include "shell/frame/tutorial_pager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/page_dots.h"
#include "shell/kit/slab_button.h"

namespace merivalo {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void TutorialPager::OnCreate() {
  panel_.emplace(object().Inactive(), contents_, rules_.marks);
  // Without fades nothing later reveals the group, so it is shown from the start and the object's
  // activation alone decides what is seen.
  if (!rules_.fades) panel_->group->SetShown(true);
  panel_->previous->OnClick.Add(this, [this] { Turn(-1); });
  panel_->next->OnClick.Add(this, [this] { Turn(+1); });
  panel_->close->OnClick.Add(this, &TutorialPager::Close);
  Refresh();
}

void TutorialPager::Open() {
  Opening();
  object().SetActive(true);
  shown_ = true;
  if (rules_.fades) {
    // The pointer is blocked from the first moment, so presses do not reach the game behind, but
    // the buttons answer only once the fade is complete.
    panel_->group->blocks_pointer = true;
    FadeTo(1, {this, [this] { panel_->group->interactable = true; }});
  }
  // Reopening during a fade-out finds the object still active, so OnEnable cannot be relied on to
  // return to the first page.
  ShowPage(0);
}

bool TutorialPager::ShowOnce(std::string_view seen_key) {
  if (Prefs().GetInt(seen_key) != 0) return false;
  Open();
  // Saved on opening, not on closing, so a tutorial that is left halfway does not come up again.
  Prefs().SaveInt(seen_key, 1);
  return true;
}

void TutorialPager::Close() {
  shown_ = false;
  if (!rules_.closed_key.empty()) Prefs().SaveInt(rules_.closed_key, 1);
  if (rules_.fades) {
    panel_->group->interactable = false;
    FadeTo(0, {this, [this] {
                 panel_->group->blocks_pointer = false;
                 Hidden();
               }});
  } else {
    Hidden();
  }
  if (rules_.clicks) PlayClick();
  Closing();
}

void TutorialPager::Hidden() {
  object().SetActive(false);
  OnTutorialClosed();
}

void TutorialPager::Turn(int pages) {
  const int count = PageCount();
  // With no pages the remainder would divide by zero and the clamp would have its upper bound
  // below its lower one.
  if (count == 0) return;
  const int page = page_ + pages;
  // The remainder of a negative number is negative in C++, hence the added count: of 3 pages,
  // going back from page 0 gives -1, then 2. Without the ring it stays at 0.
  ShowPage(rules_.ring ? (page % count + count) % count : std::clamp(page, 0, count - 1));
  if (rules_.clicks) PlayClick();
}

void TutorialPager::ShowPage(int page) {
  if (page < 0 || page >= PageCount()) return;
  page_ = page;
  Refresh();
}

void TutorialPager::Refresh() {
  const int last = PageCount() - 1;
  for (int page = 0; page <= last; ++page) panel_->pages[page]->SetActive(page == page_);
  SetAvailable(*panel_->previous, rules_.ring || page_ > 0);
  SetAvailable(*panel_->next, rules_.ring || page_ < last);
  SetAvailable(*panel_->close, !rules_.close_on_last_page || page_ == last);
  if (panel_->dots) panel_->dots->current = page_;
  // Pages count from 0 inside and from 1 on screen: page 1 of 5 reads "2/5".
  if (panel_->count) panel_->count->SetText(fmt::format("{}/{}", page_ + 1, PageCount()));
}

void TutorialPager::SetAvailable(SlabButton& button, bool available) const {
  button.interactable = available;
  button.object().GetOrAdd<CanvasGroup>().alpha = available ? 1 : rules_.dimmed;
}

void TutorialPager::FadeTo(float alpha, Action on_complete) {
  // Only one fade may run: a fade-in left going beside a fade-out would pull the alpha the other
  // way and could make the buttons answer again.
  fade_.Kill();
  fade_ = tween::Fade(*panel_->group, alpha, kFadeSeconds)
              .RealTime()
              .OnComplete(std::move(on_complete));
}

}  // namespace merivalo
