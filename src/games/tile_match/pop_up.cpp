/*
 * Turns the window to its result side: the help goes off, the time and the record mark are set,
 * and the window's own object is activated last, with its content ready.
 */
#include "games/tile_match/pop_up.h"

#include "engine/core/object.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"

namespace merivalo::tile_match {

void ON_PopUp::EnableControls(bool enable) {
  if (auto* group = object().Get<CanvasGroup>()) group->SetTouchable(enable);
}

void ON_PopUp::SetWinWindow(std::string time, bool isNewRecord) {
  parts_.HelpElements.SetActive(false);
  parts_.timeText.SetText(std::move(time));
  parts_.newRecordGO.SetActive(isNewRecord);
  parts_.WinElements.SetActive(true);
  object().SetActive(true);
}

}  // namespace merivalo::tile_match
