/*
 * Builds a hidden window with a leave and a stay button, then polls the back key to decide what a
 * press should dismiss. Update walks a fixed chain of screens, and the first that is open takes
 * the press; this window comes last and toggles. Show and Hide both run FadeTo, which holds _mid
 * for the length of the fade and settles _shown at its end.
 */
#include "shell/popups/pop_up_exit.h"

#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "shell/crowns/crown_pop_up.h"
#include "shell/crowns/doubler_button.h"
#include "shell/crowns/game_unlocked_pop_up.h"
#include "shell/crowns/pop_up_rewarded_crown.h"
#include "shell/kit/closes_on_back.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/row.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/menu/settings.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPadding = PopUpWindow::kPadding;

}  // namespace

void PopUpExit::OnCreate() {
  _window = &object().Stretch().Child("Panel").Inactive().Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth, 296},
                 .title = "exit_title",
                 .layer = theme::layer::kWindow + 20});
  Object& card = _window->Card();
  card.Child("Door").At(0, 38).Sized(92, 92).Add<Image>("popups/door");
  AddText(card.Child("Text").DockBottom(46, {0, kPadding, 86, kPadding}), "exit_text",
          theme::Paragraph(15, theme::kInk));
  Object& row = ShareWidth(_window->AddBottomRow("Buttons"));
  row.Child("Exit").Add<SlabButton>(ButtonLook{.face = theme::kLilac, .text = "exit_leave"},
                                    Action{this, &PopUpExit::Exit});
  row.Child("Close").Add<SlabButton>(ButtonLook{.text = "exit_stay"},
                                     Action{this, &PopUpExit::Cancel});
}

void PopUpExit::Update() {
  // While a fade runs the key is ignored, so a quick second press cannot start the opposite fade
  // on the same window.
  if (_mid || !KeyPressed(Key::Back)) return;
  if (InCrownRush()) {
    CrownRushManager::Instance->BackOut();
  } else if (const auto* window = Scenes::FindComponent<ClosesOnBack>()) {
    window->Close();
  } else if (_settings.object().ActiveSelf()) {
    _settings.Hide();
  } else if (GameUnlockedPopUp::Instance && GameUnlockedPopUp::Instance->Shown()) {
    // Existing is not enough here: Shown is asked too, since a hidden pop-up must pass the press
    // on to the next branch.
    GameUnlockedPopUp::Instance->Hide();
  } else if (CrownPopUp::Instance && CrownPopUp::Instance->Shown()) {
    CrownPopUp::Instance->Hide();
  } else if (auto* offer = Scenes::FindComponent<PopUpRewardedCrown>(); offer && offer->Shown()) {
    offer->RewardedNo();
  } else if (auto* doubler = Scenes::FindComponent<CrownGameDoublerButton>();
             doubler && doubler->LockedPanelShown()) {
    doubler->CloseTimeLockedPanel();
  } else if (_shown) {
    Hide();
  } else {
    Show();
  }
}

void PopUpExit::Show() { StartRoutine(FadeTo(true)); }

void PopUpExit::Hide() { StartRoutine(FadeTo(false)); }

Routine PopUpExit::FadeTo(bool shown) {
  _mid = true;
  // The window has to be active for its fade to be seen; on the way out it stays active until the
  // fade has ended.
  _window->object().SetActive(true);
  // On closing, touch goes first, so the buttons take no tap while they fade.
  _window->Group().SetTouchable(shown);
  co_await tween::Fade(_window->Group(), shown ? 1 : 0, kFadeSeconds);
  _window->object().SetActive(shown);
  _shown = shown;
  _mid = false;
}

void PopUpExit::Exit() { Engine::Current().Quit(); }

}  // namespace merivalo
