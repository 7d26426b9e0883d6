/*
 * Lists the moves open after each step and glides one card per press, with a routine that
 * ResetHint can stop at any point.
 */
#include "games/klondike/hints.h"

#include "engine/core/time.h"
#include "games/klondike/table_view.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/slab_button.h"

namespace merivalo::klondike {

void HintManager::UpdateAvailableForDragCards() {
  ResetHint();
  Hints = logic_.GenerateHints();
  CurrentHintIndex = 0;
  ActivateHintButton(!Hints.empty());
}

void HintManager::ActivateHintButton(bool isActive) { button_.SetAvailable(isActive); }

void HintManager::Hint() {
  // A press during a glide is ignored, so two glides never run together.
  if (Hints.empty() || IsHintProcess || !object().Active()) return;
  ResetHint();
  glide_ = StartRoutine(HintTranslate(Hints[CurrentHintIndex], kGlideSeconds));
}

Routine HintManager::HintTranslate(HintElement hint, float time) {
  IsHintProcess = true;
  gliding_card_ = hint.HintCard;
  float t = 0;
  while (t < 1) {
    co_await NextFrame();
    // A paused match adds no time, so the glide resumes where it stood.
    if (PauseMenu::MatchPaused()) continue;
    t += Time::Delta() / time;
    table_.HoldOver(hint.HintCard, hint.ToPile, t);
  }
  table_.Release(hint.HintCard);
  gliding_card_ = -1;
  // An interrupted hint is not passed over, as the index moves only here. After the last one it
  // wraps: with 3 hints, 2 becomes 0.
  CurrentHintIndex = (CurrentHintIndex + 1) % static_cast<int>(Hints.size());
  IsHintProcess = false;
}

void HintManager::ResetHint() {
  glide_.Stop();
  if (gliding_card_ >= 0) table_.Release(gliding_card_);
  gliding_card_ = -1;
  IsHintProcess = false;
}

}  // namespace merivalo::klondike
