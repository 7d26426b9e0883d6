/*
 * Extends a slab button with a selection frame and two corner marks, all built inactive in
 * OnCreate and merely switched afterwards. The advertisement mark and the count take the same
 * corner, so an owner that shows one should hide the other.
 */
#include "shell/kit/aid_button.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"

namespace merivalo {
namespace {

Object& AddCornerMark(Object& button, std::string name) {
  Object& mark = button.Child(std::move(name)).Anchor(anchor::kTopRight).At(6, 6).Sized(24, 24);
  mark.Add<Shape>(theme::kCream, Shape::kRound);
  return mark;
}

}  // namespace

Object& AddAdMark(Object& button) {
  Object& mark = AddCornerMark(button, "AdMark");
  mark.Child("Icon").Sized(16, 16).Add<Image>("icons/ad", theme::kInk);
  return mark;
}

void AidButton::OnCreate() {
  // The base builds its own parts first, so that the frame and the marks are added over them.
  SlabButton::OnCreate();
  group_ = &object().GetOrAdd<CanvasGroup>();
  frame_ = &object().Child("Selected").Stretch(Insets::All(-3)).Inactive();
  // The frame reaches 3 units beyond the button on each side, and its radius grows by the same 3
  // to keep the corners parallel.
  frame_->Add<Shape>(theme::kGold, theme::kButtonRadius + 3).stroke = 4;
  ad_mark_ = &AddAdMark(object()).Inactive();
  count_ =
      &AddCornerMark(object(), "Count").Inactive().Add<Label>("", theme::Bold(13, theme::kInk));
}

void AidButton::SetShown(bool shown) {
  // Asked before the group changes, so the punch plays only when a hidden button appears, not on
  // repeated calls.
  if (shown && !Shown()) tween::PunchScale(object(), 0.15f, 0.3f).RealTime();
  group_->SetShown(shown);
}

// Read back from the group, so a change made through Group() counts too.
bool AidButton::Shown() const { return group_->blocks_pointer; }

void AidButton::ShowCount(int count) {
  count_->object().SetActive(count > 0);
  count_->SetNumber(count);
}

}  // namespace merivalo
