/*
 * Runs a paged tutorial whose whole state is the current page number: the arrows change it, and
 * ActualizarTutorial then sets pages, dots and buttons from it. Closing hides the object and,
 * where a start action was given, records the tutorial as seen before running it.
 */
#include "games/common/tutorial_pager.h"

#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/page_dots.h"
#include "shell/kit/slab_button.h"

namespace merivalo {

void Ctrl_TutorialBuscaminas::OnCreate() {
  window_.emplace(object().Inactive(), pages_);
  window_->group->SetShown(true);
  window_->previous->OnClick.Add(this, [this] { AvanzarTuto(-1); });
  window_->next->OnClick.Add(this, [this] { AvanzarTuto(+1); });
  window_->close->OnClick.Add(this, &Ctrl_TutorialBuscaminas::CerrarTutorial);
  ActualizarTutorial();
}

void Ctrl_TutorialBuscaminas::ActualizarTutorial() {
  const int last = static_cast<int>(pages_.size()) - 1;
  for (int page = 0; page <= last; ++page) window_->pages[page]->SetActive(page == iPantallaAct);
  window_->dots->current = iPantallaAct;
  // AvanzarTuto adds to the page number without a bound of its own and relies on these limits.
  // With three pages, page 0 offers next, page 1 both arrows, and page 2 previous and close.
  window_->previous->SetAvailable(iPantallaAct > 0);
  window_->next->SetAvailable(iPantallaAct < last);
  window_->close->SetAvailable(iPantallaAct == last);
}

void Ctrl_TutorialBuscaminas::AvanzarTuto(int dir) {
  iPantallaAct += dir;
  ActualizarTutorial();
}

void Ctrl_TutorialBuscaminas::CerrarTutorial() {
  object().SetActive(false);
  if (!gameSnake) return;
  Prefs().SetInt(TutorialSeenKey(MiniGames::SNAKE), 1);
  gameSnake();
}

}  // namespace merivalo
