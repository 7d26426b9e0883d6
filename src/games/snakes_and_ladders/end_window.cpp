/*
 * Builds the result window once with both outcomes in it, hidden and deaf to touch, and
 * InitializeWindow later picks the one to show. Its two buttons only raise OnHome and OnReplay,
 * and the owner decides what they do.
 */
#include "games/snakes_and_ladders/end_window.h"

#include "engine/input/pointer_area.h"
#include "engine/ui/canvas_group.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/frame/end_game_view.h"
#include "shell/frame/result_emblem.h"
#include "shell/kit/slab.h"
#include "shell/kit/text.h"
#include "shell/kit/theme.h"

namespace merivalo::snakes_and_ladders {
namespace {

constexpr Vec2 kSize{theme::kWindowWidth, 280};
constexpr Color kWinFace = theme::kPaleLilac;
constexpr Color kLoseFace = kWhite;
constexpr float kPadding = 20;

// Each result starts inactive, so neither shows until InitializeWindow chooses.
Object& AddResult(Object& window, const char* name, EndGamePopUpType type, const char* title) {
  Object& result = window.Child(name).Stretch().Inactive();
  result.Child("Emblem").Anchor(anchor::kTop).At(0, -74).Add<ResultEmblem>(type);
  AddText(result.Child("Title").DockTop(40, {138, kPadding, 0, kPadding}), title,
          theme::Bold(28, theme::kInk));
  return result;
}

}  // namespace

void SS_EndWindow::OnCreate() {
  Object& window = object().Sized(kSize);
  window.draw_order = theme::layer::kWindow;
  backgroundImg = &window.Add<Slab>(kWinFace, theme::kCardRadius, 6.f);
  window.Add<PointerArea>();
  CG = &window.Add<CanvasGroup>();
  CG->SetTouchable(false);
  WinObjects = &AddResult(window, "Win", EndGamePopUpType::win, "kit_you_win");
  LoseObjects = &AddResult(window, "Lose", EndGamePopUpType::lose, "kit_you_lose");
  // The lambdas raise the events at the moment of the tap, so listeners added after OnCreate are
  // reached too.
  AddHomeAndReplay(
      window.Child("Ways").DockBottom(theme::kButtonHeight, {0, kPadding, kPadding + 2, kPadding}),
      {this, [this] { OnHome(); }}, {this, [this] { OnReplay(); }});
}

// Needs OnCreate to have filled the pointers. The window turns active last, with its result
// already chosen, and its height is left alone: the slide is the work of
// SS_GameManager::CR_EndAnimation.
void SS_EndWindow::InitializeWindow(bool win) {
  ReportEndGame(win ? game_result::kWin : game_result::kLose);
  if (!win) backgroundImg->face = kLoseFace;
  WinObjects->SetActive(win);
  LoseObjects->SetActive(!win);
  CG->SetTouchable(true);
  object().SetActive(true);
}

}  // namespace merivalo::snakes_and_ladders
