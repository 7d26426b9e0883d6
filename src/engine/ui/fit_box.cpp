#include "engine/ui/fit_box.h"

namespace merivalo {

// The pivot stays in the middle whatever the alignment, so that the origin inside is the centre.
void FitBox::Rebuild() {
  room_ = object().Parent()->LocalRect();
  const float fit = std::min(room_.Width() / design_size_.x, room_.Height() / design_size_.y);
  const float scale = std::clamp(fit, 0.f, max_scale_);
  object().Anchor(anchor::kCenter).Sized(design_size_).Scaled(scale);
  object().position = (room_.Size() - design_size_ * scale) * (align_ - anchor::kCenter);
}

void FitBox::OnCreate() {
  Arranger::OnCreate();
  Rebuild();
}

void FitBox::OnEnable() { Rebuild(); }

bool FitBox::Stale() const { return room_ != object().Parent()->LocalRect(); }

}  // namespace merivalo
