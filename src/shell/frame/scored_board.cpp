/*
 * Shares its object between a scaled board and two plates, choosing the layout that leaves the
 * board larger. The layout is worked out on creation, and again when LateUpdate finds a size other
 * than the one last arranged for.
 */
#include "shell/frame/scored_board.h"

#include "engine/ui/fit_box.h"
#include "shell/kit/counters.h"

namespace merivalo {
namespace {

constexpr float kGap = 6;
constexpr float kSidePlateWidth = 64;
// How far a plate at the side reaches into the screen's margin.
constexpr float kOverhang = 3;

}  // namespace

void ScoredBoard::OnCreate() {
  room_ = &object().Child("Room");
  score_ = &object().Child("Score");
  best_ = &object().Child("Best");
  Arrange();
  Object& fit = room_->Child("Fit");
  fit.Add<FitBox>(design_size_);
  board_ = &fit.Child("Board").Sized(design_size_);
}

void ScoredBoard::LateUpdate() {
  if (object().Size() != arranged_for_) Arrange();
}

void ScoredBoard::Arrange() {
  constexpr float kStrip = StatBox::kHeight + kGap;
  constexpr float kSide = kSidePlateWidth + kGap - kOverhang;
  arranged_for_ = object().Size();
  const Vec2 below = Fitted(arranged_for_ - Vec2{0, kStrip});
  // The sides cost 2 * 67 units of width and no height: a 300 by 480 design in an object of 434 by
  // 480 keeps its full scale this way.
  const Vec2 between = Fitted(arranged_for_ - Vec2{2 * kSide, 0});
  if (between.x > below.x) {
    room_->Stretch(Insets::Sides(kSide));
    // Half the board, the gap and half a plate give the plate's centre; its top edge is level with
    // the board's.
    PlacePlates({kSidePlateWidth, StatBox::kHeight},
                {(between.x + kSidePlateWidth) / 2 + kGap, (between.y - StatBox::kHeight) / 2});
  } else {
    room_->Stretch({.top = kStrip});
    // Together the plates and the gap between them are as wide as the board. The room's centre
    // lies half a strip below the object's, which leaves kGap between plates and board.
    PlacePlates({(below.x - theme::kGap) / 2, StatBox::kHeight},
                {(below.x + theme::kGap) / 4, (below.y + kGap) / 2});
  }
}

Vec2 ScoredBoard::Fitted(Vec2 room) const {
  return design_size_ * std::min(room.x / design_size_.x, room.y / design_size_.y);
}

void ScoredBoard::PlacePlates(Vec2 size, Vec2 right_place) {
  score_->Sized(size).At(-right_place.x, right_place.y);
  best_->Sized(size).At(right_place);
}

}  // namespace merivalo
