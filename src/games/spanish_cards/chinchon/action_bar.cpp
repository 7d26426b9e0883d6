/*
 * Builds the strip above the human's hand and switches it between its two sets of controls. Both
 * sets are made once and share the same places left and right of the hint, so SetMode only changes
 * which one is active. Presses go out through the public events, and what the strip shows comes in
 * through its setters; it knows no rule of the game.
 */
#include "games/spanish_cards/chinchon/action_bar.h"

#include "engine/render/shape.h"
#include "games/common/cards/felt.h"
#include "shell/kit/counters.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

constexpr Vec2 kLeftSize{50, ActionBar::kHeight};
constexpr Vec2 kRightSize{96, ActionBar::kHeight};

}  // namespace

void ActionBar::OnCreate() {
  const auto left = [](Object& parent, const char* name) -> Object& {
    return parent.Child(name).Anchor(anchor::kLeft).Sized(kLeftSize);
  };
  const auto right = [](Object& parent, const char* name) -> Object& {
    return parent.Child(name).Anchor(anchor::kRight).Sized(kRightSize);
  };
  // The inner capture refers to the event member itself, not to the parameter, so it stays valid
  // after `raise` returns and for as long as the bar exists.
  const auto raise = [this](const Event<>& event) { return Action{this, [&event] { event(); }}; };

  // The margins are the button widths plus 6, so 102 on the right and 56 on the left, which keeps
  // the text clear of both buttons.
  hint_ = &AddText(object().Child("Hint").Stretch({0, kRightSize.x + 6, 0, kLeftSize.x + 6}),
                   "chinchon_dealing", theme::Paragraph(14));

  turn_controls_ = &object().Child("Turns").Stretch();
  left(*turn_controls_, "Sort")
      .Add<SlabButton>(ButtonLook{.face = theme::kSky, .icon = "chinchon/sort", .silent = true},
                       raise(OnSort));
  close_ =
      &right(*turn_controls_, "CloseHand")
           .Add<SlabButton>(ButtonLook{.text = "chinchon_close", .text_size = 16}, raise(OnClose));

  // Inactive from the start, because it covers the same places as the turn controls.
  lay_off_controls_ = &object().Child("LayOff").Stretch().Inactive();
  Object& countdown = left(*lay_off_controls_, "Countdown");
  countdown.Add<Shape>(kFeltPanel, 14.f);
  txtSegundosGrupos =
      &countdown.Child("Seconds").DockTop(28, {.top = 3}).Add<Label>("", theme::Bold(20));
  imgTiempoRestante = &countdown.Child("Time").DockBottom(6, {0, 7, 8, 7}).Add<ProgressBar>();
  right(*lay_off_controls_, "Skip")
      .Add<SlabButton>(ButtonLook{.text = "chinchon_done", .text_size = 16}, raise(OnSkip));
}

void ActionBar::SetMode(Mode mode) const {
  // Hidden switches off the whole strip with its hint; another mode has to be set to bring it
  // back.
  object().SetActive(mode != Mode::Hidden);
  turn_controls_->SetActive(mode == Mode::Turns);
  lay_off_controls_->SetActive(mode == Mode::LayOff);
}

void ActionBar::Say(std::string code) const { hint_->SetId(std::move(code)); }

// An armed button changes both colour and caption, since a press then cancels.
void ActionBar::ShowClose(bool available, bool armed) const {
  close_->SetAvailable(available);
  close_->Body().face = armed ? theme::kLilac : theme::kGold;
  close_->Caption()->SetId(armed ? "chinchon_cancel" : "chinchon_close");
}

void ActionBar::ShowCountdown(int seconds, float fill) const {
  // Number and bar are set apart from each other, so the caller decides how they go together.
  txtSegundosGrupos->SetNumber(seconds);
  imgTiempoRestante->value = fill;
}

}  // namespace merivalo::spanish_cards::chinchon
