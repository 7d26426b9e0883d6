#include "shell/kit/counters.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/kit/slab.h"
#include "shell/kit/text.h"

namespace merivalo {

void PillCounter::OnCreate() {
  object().Add<Slab>(theme::kPanel, Shape::kRound, 3.f);
  icon_ = &object().Child("Icon").Span({0, 0.5}, {0, 0.5}).At(26, 2).Sized(30, 30);
  icon_->Add<Image>(sprite_, tint_);
  number_ = &object()
                 .Child("Number")
                 .Stretch({.right = 10, .bottom = 3, .left = 47})
                 .Add<Label>("0", theme::Bold(20, kWhite, Align::Left));
}

void PillCounter::Bump() { tween::PunchScale(*icon_, 0.3f, 0.2f).RealTime(); }

void StatBox::OnCreate() {
  const Color ink = theme::InkOn(face_);
  object().Add<Shape>(face_, 14.f);
  AddText(object().Child("Caption").Span({0, 0.58}, {1, 0.94}, Insets::Sides(6)), caption_,
          theme::Bold(11, ink == kWhite ? theme::kMist : theme::kIndigo));
  value_ = &object()
                .Child("Value")
                .Span({0, 0.04}, {1, 0.66}, Insets::Sides(6))
                .Add<Label>("0", theme::Bold(24, ink));
}

void StatBox::Show(int number) {
  if (value_->Text() == std::to_string(number)) return;
  value_->SetNumber(number);
  tween::PunchScale(value_->object(), 0.15f, 0.2f);
}

void ProgressBar::Draw(Painter& painter) const {
  Rect bar = object().LocalRect();
  painter.FillRect(bar, Shape::kRound, track);
  if (value <= 0) return;
  bar.max.x = Lerp(bar.min.x + bar.Height(), bar.max.x, Clamp01(value));
  painter.FillRect(bar, Shape::kRound, fill);
}

}  // namespace merivalo
