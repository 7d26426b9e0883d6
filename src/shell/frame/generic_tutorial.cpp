#include "shell/frame/generic_tutorial.h"

#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/page_dots.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"

namespace merivalo {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPadding = PopUpWindow::kPadding;
constexpr float kArrowWidth = 56;

}  // namespace

TutorialWindow::TutorialWindow(Object& root, const std::vector<TutorialPage>& contents) {
  const auto& window =
      root.Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, theme::kMaxWindowHeight},
                                       .title = "frame_how_to_play",
                                       .face = theme::kPanel,
                                       .layer = theme::layer::kTutorial});
  group = &window.Group();
  Object& card = window.Card();
  for (const TutorialPage& page : contents) pages.push_back(&AddTutorialPage(card, page));
  dots = &card.Child("Dots")
              .DockBottom(8, {.bottom = 79})
              .Add<PageDots>(static_cast<int>(pages.size()));

  Object& row = card.Child("Buttons").DockBottom(50, {0, kPadding, kPadding, kPadding});
  const auto add_arrow = [&](const char* name, Sprite icon, Vec2 side) {
    return &row.Child(name)
                .Anchor(side)
                .Sized(kArrowWidth, row.Size().y)
                .Add<SlabButton>(ButtonLook{.face = theme::kViolet, .icon = icon, .silent = true});
  };
  previous = add_arrow("Previous", "icons/left", anchor::kLeft);
  next = add_arrow("Next", "icons/right", anchor::kRight);
  close = &row.Child("Close")
               .Stretch(Insets::Sides(kArrowWidth + theme::kGap))
               .Add<SlabButton>(ButtonLook{.text = "kit_play", .silent = true});
}

void GenericTutorial::OnCreate() {
  const TutorialWindow window(object(), pages_);
  _group = window.group;
  screensTuto = window.pages;
  _dots = window.dots;
  botAnt = window.previous;
  botSig = window.next;
  botAnt->OnClick.Add(this, [this] { AvanzarTuto(-1); });
  botSig->OnClick.Add(this, [this] { AvanzarTuto(+1); });
  window.close->OnClick.Add(this, &GenericTutorial::CerrarTutorial);

  ActualizarTutorial();
  object().SetActive(false);
}

void GenericTutorial::ShowTutorial() {
  Prefs().SetInt(Scenes::ActiveName() + "TUTORIAL", 1);
  object().SetActive(true);
  _group->blocks_pointer = true;
  _shown = true;
  FadeTo(1, {this, [this] { _group->interactable = true; }});
  ResetActiveScreen();
}

bool GenericTutorial::ShowOnce(std::string_view seen_key) {
  if (Prefs().GetInt(seen_key) != 0) return false;
  ShowTutorial();
  Prefs().SaveInt(seen_key, 1);
  return true;
}

void GenericTutorial::CerrarTutorial() {
  _shown = false;
  _group->interactable = false;
  FadeTo(0, {this, [this] {
               _group->blocks_pointer = false;
               object().SetActive(false);
               OnTutorialClosed();
             }});
  PlayClick();
  std::exchange(_startMethod, {})();
}

void GenericTutorial::FadeTo(float alpha, Action on_complete) {
  fade_.Kill();
  fade_ = tween::Fade(*_group, alpha, kFadeSeconds).RealTime().OnComplete(std::move(on_complete));
}

void GenericTutorial::AvanzarTuto(int dir) {
  iPantallaAct += dir;
  ActualizarTutorial();
  PlayClick();
}

void GenericTutorial::ResetActiveScreen() {
  iPantallaAct = 0;
  ActualizarTutorial();
}

void GenericTutorial::ActualizarTutorial() {
  const int count = static_cast<int>(screensTuto.size());
  for (int page = 0; page < count; ++page) screensTuto[page]->SetActive(page == iPantallaAct);
  botAnt->SetAvailable(iPantallaAct > 0);
  botSig->SetAvailable(iPantallaAct < count - 1);
  _dots->current = iPantallaAct;
}

}  // namespace merivalo
