/*
 * Lets the human pick the piece a pawn becomes, through a row of buttons and an OK. choice_
 * indexes both kPromotionChoices and marks_, and one gold frame shows it. Clicking a piece only
 * moves the frame; OK closes the window and reports the choice through OnChosen. OnCreate must
 * have filled window_ and marks_ before any other call.
 */
#include "games/chess/promotion_window.h"

#include <string>

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/chess/board_view.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/row.h"
#include "shell/kit/slab_button.h"

namespace merivalo::chess {
namespace {

constexpr float kPadding = PopUpWindow::kPadding;
constexpr float kPieceButton = 56;

}  // namespace

void PromotionWindow::OnCreate() {
  const float height = PopUpWindow::kTitleHeight + kPieceButton + 2 * theme::kGap +
                       theme::kButtonHeight + kPadding + 8;
  window_ = &object().Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth, height}, .title = "chess_promotion"});
  Object& row = ShareWidth(window_->Card().Child("Pieces").DockTop(
      kPieceButton, {PopUpWindow::kTitleHeight, kPadding, 0, kPadding}));
  for (int choice = 0; choice < static_cast<int>(kPromotionChoices.size()); ++choice) {
    SlabButton& button =
        row.Child("Promote" + std::to_string(choice))
            .Add<SlabButton>(ButtonLook{.face = theme::kLilac,
                                        .icon = SpriteOf(kPromotionChoices[choice], Color::blanco),
                                        .icon_has_colors = true},
                             Action{this, [this, choice] { ClickPieza(choice); }});
    if (button.Icon()) button.Icon()->object().Sized(44, 44);
    Object& mark = button.Face().Child("Chosen").Stretch().Inactive();
    Shape& frame = mark.Add<Shape>(theme::kGold, theme::kButtonRadius);
    frame.stroke = 4;
    marks_[choice] = &mark;
  }
  window_->AddBottomRow("Confirm")
      .Child("PromoteOk")
      .Stretch()
      .Add<SlabButton>(ButtonLook{.text = "kit_ok"}, Action{this, &PromotionWindow::ClickOk});
}

void PromotionWindow::Iniciar() {
  // Goes through the click handler so that the frame follows, and a choice left from an earlier
  // promotion is dropped.
  ClickPieza(static_cast<int>(kPromotionChoices.size()) - 1);
  window_->Show();
}

void PromotionWindow::ClickPieza(int choice) {
  // The old mark goes off before the new one comes on; in the other order, clicking the chosen
  // piece again would leave it unmarked.
  marks_[choice_]->SetActive(false);
  choice_ = choice;
  marks_[choice_]->SetActive(true);
}

void PromotionWindow::ClickOk() {
  // An OK while the window is not shown reports nothing.
  if (!window_->Shown()) return;
  // The window is told to hide before the listeners run.
  window_->Hide();
  OnChosen(kPromotionChoices[choice_]);
}

bool PromotionWindow::Shown() const { return window_->Shown(); }

}  // namespace merivalo::chess
