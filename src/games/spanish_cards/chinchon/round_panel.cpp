/*
 * Builds the window shown between hands and reports when the player moves on. It is created
 * hidden, with one score row for each player, and it keeps the label of each row. RondaPuntos
 * fills these labels and activates the object. The button hides it again and raises OnNextHand, so
 * the listener to that event decides what follows.
 */
#include "games/spanish_cards/chinchon/round_panel.h"

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/spanish_cards/common/score_label.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

constexpr float kPadding = PopUpWindow::kPadding;
constexpr float kRowHeight = 60;

Label& AddScoreRow(Object& card, int player) {
  // Player numbers double as row numbers: row 0 starts right under the title, and row 1 starts
  // kRowHeight plus theme::kGap lower.
  const float top = PopUpWindow::kTitleHeight + player * (kRowHeight + theme::kGap);
  Object& row = card.Child("Row").DockTop(kRowHeight, {top, kPadding, 0, kPadding});
  row.Add<Shape>(theme::kPaleLilac, 14.f);
  row.Child("Chip").Anchor(anchor::kLeft).At(10, 0).Sized(40, 40).Add<Image>(ChipOf(player));
  AddText(row.Child("Name").DockTop(18, {6, 10, 0, 60}),
          player == kHuman ? "kit_you" : "kit_computer",
          theme::Plain(13, theme::kIndigo, Align::Left));
  return row.Child("Sum")
      .DockBottom(32, {0, 10, 4, 60})
      .Add<Label>("", theme::Bold(23, theme::kInk, Align::Left));
}

}  // namespace

Ctrl_RondaChinchon::Ctrl_RondaChinchon()
    : ActivatedWindow({.size = {theme::kWindowWidth, 316}, .title = "chinchon_hand_over"}) {}

void Ctrl_RondaChinchon::OnCreate() {
  object().Inactive();
  ActivatedWindow::OnCreate();
  // The order must match kHuman = 0 and kComputer = 1, since RondaPuntos picks the label by player
  // number.
  lines_ = {&AddScoreRow(Card(), kHuman), &AddScoreRow(Card(), kComputer)};
  AddText(Card().Child("Goal").DockBottom(34, {0, kPadding, 84, kPadding}), "chinchon_goal",
          theme::Paragraph(13, theme::kIndigo));
  Card()
      .Child("NextHand")
      .DockBottom(theme::kButtonHeight, {0, kPadding, 26, kPadding})
      .Add<SlabButton>(ButtonLook{.text = "kit_continue"},
                       Action{this, &Ctrl_RondaChinchon::ClickSigueinte});
}

void Ctrl_RondaChinchon::RondaPuntos(Points totals, Points points) {
  for (const int player : {kHuman, kComputer}) {
    // `totals` must not yet include `points`, because ScoreLine adds them itself: 37 and 5 give
    // "37 + 5 = 42".
    lines_[player]->SetText(ScoreLine(totals[player], points[player]));
  }
  object().SetActive(true);
}

void Ctrl_RondaChinchon::ClickSigueinte() {
  // Hidden before the event is raised, so that a handler which shows the window again is not
  // undone here.
  object().SetActive(false);
  OnNextHand();
}

}  // namespace merivalo::spanish_cards::chinchon
