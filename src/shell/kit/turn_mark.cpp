#include "shell/kit/turn_mark.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/texts/translate.h"

namespace merivalo {
namespace {

constexpr float kRadius = 18;
constexpr Insets kTextMargin{.right = 8, .left = 54};

}  // namespace

void TurnMark::OnCreate() {
  object().Add<Shape>(theme::kPanel, kRadius);
  frame_ = &object().Child("Frame").Stretch().Inactive();
  frame_->Add<Shape>(theme::kGold, kRadius).stroke = 2.5f;
  piece_ = &object().Child("Piece").Pin(anchor::kLeft).At(29, 0).Sized(34, 34);
  piece_->Add<Image>(sprite_);
  name_ = &object().Child("Name").Add<Label>("", theme::Bold(16, kWhite, Align::Left));
  status_ = &object()
                 .Child("Status")
                 .Span({0, 0.13}, {1, 0.47}, kTextMargin)
                 .Add<Label>("", theme::Plain(12, kWhite, Align::Left));
  Refresh();
}

void TurnMark::SetStatus(std::string idle, std::string on_turn) {
  idle_status_ = std::move(idle);
  turn_status_ = std::move(on_turn);
  Refresh();
}

void TurnMark::SetTurn(bool on_turn) {
  if (on_turn == OnTurn()) return;
  frame_->SetActive(on_turn);
  if (on_turn) tween::PunchScale(*piece_, 0.25f, 0.3f);
  Refresh();
}

void TurnMark::Refresh() {
  status_->SetText(OnTurn() ? turn_status_ : idle_status_);
  status_->style.color = OnTurn() ? theme::kGold : theme::kMist;
  name_->style.color = OnTurn() ? kWhite : theme::kMist;
  const float bottom = status_->Text().empty() ? 0.28f : 0.45f;
  name_->object().Span({0, bottom}, {1, bottom + 0.44f}, kTextMargin);
}

TurnMarks::TurnMarks(Object& row, Sprite human_piece, Sprite computer_piece)
    : marks_{&row.Child("Human").Span({0, 0}, {0.5, 1}, {.right = 5}).Add<TurnMark>(human_piece),
             &row.Child("Computer")
                  .Span({0.5, 0}, {1, 1}, {.left = 5})
                  .Add<TurnMark>(computer_piece)} {
  Human().Name().SetText(Translate("kit_you"));
  Human().SetStatus("", Translate("kit_your_turn"));
  Computer().Name().SetText(Translate("kit_computer"));
  Computer().SetStatus("", Translate("kit_thinking"));
}

void TurnMarks::ShowTurn(bool human) const {
  Human().SetTurn(human);
  Computer().SetTurn(!human);
}

void TurnMarks::ShowNoTurn() const {
  for (TurnMark* mark : marks_) mark->SetTurn(false);
}

}  // namespace merivalo
