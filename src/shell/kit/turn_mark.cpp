/*
 * Lays out the players' plates in a row and shows whose turn it is. Whether a plate's gold frame
 * is active is the only record of its turn: SetTurn switches it, and Refresh derives the arrow,
 * the dimming, the texts and their colours from it. SetStatus, UseArrow and the first ShowScore
 * call Refresh too, so a late change still suits the present turn. TurnMarks makes one plate per
 * piece and passes each change of turn to all of them.
 */
#include "shell/kit/turn_mark.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "shell/texts/translate.h"

namespace merivalo {
namespace {

constexpr float kRadius = 18;
constexpr Insets kTextMargin{.right = 8, .left = 54};
constexpr Insets kScoredTextMargin{.right = 40, .left = 54};
constexpr float kScoreWidth = 40;
// Three or four plates share a row.
constexpr Insets kCompactTextMargin{.right = 4, .left = 34};
// Left on both sides of a boundary, so two neighbouring plates stand 10 apart, or 5 with the
// compact gap.
constexpr float kGap = 5;
// An arrowed plate out of turn.
constexpr float kDimmed = 0.5f;
constexpr Vec2 kArrowSize{20, 14};
constexpr float kCompactGap = 2.5f;

}  // namespace

void TurnMark::OnCreate() {
  object().Add<Shape>(theme::kPanel, kRadius);
  // OnTurn reads this object's active state, so a new plate starts out of turn.
  frame_ = &object().Child("Frame").Stretch().Inactive();
  frame_->Add<Shape>(theme::kGold, kRadius).stroke = 2.5f;
  // A compact plate shows its piece above its name, and no status.
  if (compact_) {
    piece_ = &object().Child("Piece").Pin({0.5f, 1}).At(0, -16).Sized(22, 22);
  } else {
    piece_ = &object().Child("Piece").Pin(anchor::kLeft).At(29, 0).Sized(34, 34);
  }
  piece_->Add<Image>(sprite_);
  name_ = &object().Child("Name").Add<Label>(
      "", compact_ ? theme::Bold(12, kWhite) : theme::Bold(16, kWhite, Align::Left));
  status_ = &object()
                 .Child("Status")
                 .Span({0, 0.13}, {1, 0.47}, Margin())
                 .Add<Label>("", theme::Plain(compact_ ? 11 : 12, kWhite, Align::Left));
  // Must come last, since it uses the frame, the name and the status made above.
  Refresh();
}

Insets TurnMark::Margin() const {
  // Tested first, so a compact plate keeps its narrow margins even when it has a score.
  if (compact_) return kCompactTextMargin;
  return score_ ? kScoredTextMargin : kTextMargin;
}

void TurnMark::ShowScore(int score) {
  if (!score_) {
    score_ = &object()
                  .Child("Score")
                  .Anchor(anchor::kRight)
                  .At(-6, 0)
                  .Sized(kScoreWidth, kHeight - 8)
                  .Add<Label>("", theme::Bold(24, kWhite, Align::Right));
    // With score_ set, Margin() now gives a full-size plate 40 on the right and not 8. Refresh
    // moves the name in the same way.
    status_->object().Span({0, 0.13}, {1, 0.47}, Margin());
    Refresh();
  }
  const std::string text = std::to_string(score);
  // A new label is still empty, so the first score appears without a punch. Repeating the same
  // number gives none either.
  if (score_->Text() != text && !score_->Text().empty())
    tween::PunchScale(score_->object(), 0.3f, 0.3f);
  score_->SetText(text);
}

void TurnMark::UseArrow(bool dims) {
  // A second call changes nothing, not even whether the plate dims.
  if (arrow_) return;
  dims_ = dims;
  // Refresh uses this group whenever dims_ is set, so it has to exist before the call at the end.
  if (dims) object().Add<CanvasGroup>();
  // It hangs from the plate's lower edge, pointing away from it at the board.
  arrow_ = &object()
                .Child("Arrow")
                .Pin({0.5f, 0})
                .At(0, -kArrowSize.y / 2 + 2)
                .Sized(kArrowSize.x, kArrowSize.y)
                .Inactive();
  arrow_->Add<Image>("kit/turn_arrow", theme::kGold);
  Refresh();
}

void TurnMark::TintArrow(Color color) const {
  if (arrow_) arrow_->Get<Image>()->color = color;
}

void TurnMark::SetStatus(std::string idle, std::string on_turn) {
  idle_status_ = std::move(idle);
  turn_status_ = std::move(on_turn);
  Refresh();
}

void TurnMark::TintPiece(Color color) const {
  if (auto* image = piece_->Get<Image>()) image->color = color;
}

void TurnMark::SetTurn(bool on_turn) {
  // Keeps the piece from being punched again when the same seat is shown twice.
  if (on_turn == OnTurn()) return;
  frame_->SetActive(on_turn);
  if (on_turn) tween::PunchScale(*piece_, 0.25f, 0.3f);
  Refresh();
}

void TurnMark::Refresh() {
  if (arrow_) arrow_->SetActive(OnTurn());
  if (dims_) {
    object().Get<CanvasGroup>()->alpha = OnTurn() ? 1 : kDimmed;
    object().Get<Shape>()->color = OnTurn() ? theme::kPanel : kBlack;
  }
  // A compact plate is finished here: texts given to SetStatus are stored but not displayed.
  if (compact_) {
    status_->object().SetActive(false);
    name_->style.color = OnTurn() ? kWhite : theme::kMist;
    name_->object().Span({0, 0.04f}, {1, 0.48f}, Insets::Sides(1));
    return;
  }
  status_->SetText(OnTurn() ? turn_status_ : idle_status_);
  // A dimmed plate keeps its text white, or it would fade too far.
  const Color idle = dims_ ? kWhite : theme::kMist;
  status_->style.color = OnTurn() ? theme::kGold : idle;
  name_->style.color = OnTurn() ? kWhite : idle;
  // Without a status the name takes the middle, 0.28 to 0.72; with one it moves up to 0.45 to
  // 0.89. This reads the status label, so it must follow the SetText above.
  const float bottom = status_->Text().empty() ? 0.28f : 0.45f;
  name_->object().Span({0, bottom}, {1, bottom + 0.44f}, Margin());
}

TurnMarks::TurnMarks(Object& row, Sprite human_piece, Sprite computer_piece)
    : TurnMarks(row, std::vector{human_piece, computer_piece}) {}

TurnMarks::TurnMarks(Object& row, const std::vector<Sprite>& pieces) {
  // Each plate gets an equal part of the row: with four pieces, seat 2 spans 0.5 to 0.75. Gaps go
  // only between plates, so the outer edges stay flush with the row.
  const float share = 1.f / static_cast<float>(pieces.size());
  const float gap = pieces.size() > 2 ? kCompactGap : kGap;
  for (std::size_t seat = 0; seat < pieces.size(); ++seat) {
    const float left = share * static_cast<float>(seat);
    Object& plate =
        row.Child(seat == 0   ? "Human"
                  : seat == 1 ? "Computer"
                              : "Computer" + std::to_string(seat))
            .Span({left, 0}, {left + share, 1},
                  {.right = seat + 1 < pieces.size() ? gap : 0.f, .left = seat > 0 ? gap : 0.f});
    TurnMark& mark = plate.Add<TurnMark>(pieces[seat], pieces.size() > 2);
    mark.Name().SetText(Translate(seat == 0 ? "kit_you" : "kit_computer"));
    mark.SetStatus("", Translate(seat == 0 ? "kit_your_turn" : "kit_thinking"));
    // These pointers lead to components on the row's children, so they hold only as long as those
    // plates exist.
    marks_.push_back(&mark);
  }
}

void TurnMarks::UseArrows(bool dims) const {
  for (TurnMark* mark : marks_) mark->UseArrow(dims);
}

void TurnMarks::ShowSeat(int seat) const {
  // A seat without a plate, such as the -1 from ShowNoTurn, puts every plate out of turn.
  for (int each = 0; each < Seats(); ++each) marks_[each]->SetTurn(each == seat);
}

}  // namespace merivalo
