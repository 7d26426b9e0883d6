/*
 * Moves an object with the pointer, then gives it to a drop target or flies it home. Pointer
 * events run through Lift, Carry and LetGo, which ends in a tap, a drop or a flight. Lift stores
 * the position, scale and draw order that Settle and FlyHome later restore, so it has to come
 * first. The carried and returning flags tell the handlers which stage the object is in.
 */
#include "shell/kit/drag_drop.h"

#include <limits>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/pointer_area.h"
#include "shell/kit/theme.h"

namespace merivalo {

bool DropTarget::Accepts(const Draggable& item) const {
  if (!has_rule()) return true;
  // The owner is tested first, so a rule is not called once its owner is gone.
  return rule_owner_ && accepts_(item);
}

void Draggable::OnCreate() {
  area_ = &object().GetOrAdd<PointerArea>();
  area_->OnDown.Add(this, [this](const PointerEvent& event) {
    if (draggable && lift_on_press && !Away()) Lift(event.position);
  });
  area_->OnDragBegin.Add(this, [this](const PointerEvent& event) {
    // The grip is taken from where the press began, since the pointer has already moved when a
    // drag is recognised.
    if (draggable && !lift_on_press) Lift(event.press_position);
  });
  area_->OnDrag.Add(this, [this](const PointerEvent& event) {
    if (carried_) Carry(event.position);
  });
  // Whichever comes first of the two ends the carrying.
  area_->OnDragEnd.Add(this, [this](const PointerEvent&) {
    if (carried_) LetGo();
  });
  // A press that never became a drag ends here. Settle clears carried_, so the later of the two
  // events finds nothing to do.
  area_->OnUp.Add(this, [this](const PointerEvent&) {
    if (carried_ && lift_on_press) LetGo();
  });
}

void Draggable::Lift(Vec2 pointer) {
  flight_.Kill();
  returning_ = false;
  lifted_at_ = Time::RealNow();
  carried_ = true;
  home_ = object().WorldPosition();
  // Held at (110, 55), an object at (100, 50) has a grip of (-10, -5). Adding that to the pointer
  // keeps it from jumping to the finger.
  grip_ = hold_at_finger ? Vec2{} : home_ - pointer;
  home_scale_ = object().scale;
  home_order_ = object().draw_order;
  object().draw_order = theme::layer::kDragged;
  object().scale = home_scale_ * lift_scale;
  OnLifted(*this);
  // Applies the offset and the confinement before the pointer moves, so OnMoved follows OnLifted
  // straight away.
  Carry(pointer);
}

void Draggable::Carry(Vec2 pointer) {
  pointer_ = pointer;
  Vec2 at = pointer + grip_ + lift_offset;
  if (confine_ && confine_owner_) at = confine_(at);
  object().SetWorldPosition(at);
  OnMoved(*this);
}

void Draggable::LetGo() {
  // With tap_seconds at 0 no release is a tap, as the elapsed time is not below 0.
  if (lift_on_press && Time::RealNow() - lifted_at_ < tap_seconds) {
    Settle();
    OnTapped(*this);
    return;
  }
  Release();
}

void Draggable::Settle() {
  carried_ = false;
  object().scale = home_scale_;
  object().draw_order = home_order_;
}

DropTarget* Draggable::NearestTaker() const {
  const Rect carried = object().WorldRect();
  const Vec2 middle = (carried.min + carried.max) / 2;
  DropTarget* nearest = nullptr;
  float nearest_distance = std::numeric_limits<float>::max();
  for (DropTarget* target : Scenes::Canvas().GetAllInChildren<DropTarget>()) {
    // Targets inside the carried object travel with it, so it could otherwise be dropped on
    // itself.
    if (!target->object().Active() || target->object().IsWithin(object())) continue;
    const Rect place = target->object().WorldRect();
    const bool overlaps = place.min.x < carried.max.x && carried.min.x < place.max.x &&
                          place.min.y < carried.max.y && carried.min.y < place.max.y;
    if (!overlaps || !target->Accepts(*this)) continue;
    const float distance = ((place.min + place.max) / 2 - middle).Length();
    // Priority outranks distance: a target of priority 0 at 80 beats one of priority 1 at 10. On a
    // tie in both, the one found first stays.
    const bool earlier = nearest && target->priority < nearest->priority;
    const bool later = nearest && target->priority > nearest->priority;
    if (earlier || (!later && distance < nearest_distance)) {
      nearest_distance = distance;
      nearest = target;
    }
  }
  return nearest;
}

void Draggable::Release() {
  // Settling first means the listeners see an object that is no longer carried, at its own scale
  // and order.
  Settle();
  if (DropTarget* target = NearestTaker()) {
    target->OnDropped(*this);
    OnDropped(*this, *target);
    return;
  }
  FlyHome();
}

void Draggable::Cancel() {
  if (!carried_) return;
  Settle();
  FlyHome();
}

void Draggable::SendHome() {
  if (!carried_ && !returning_) FlyHome();
}

void Draggable::FlyHome() {
  returning_ = true;
  // Settle has put the old order back, so it is raised again for the flight and restored on
  // landing.
  object().draw_order = theme::layer::kDragged;
  flight_ = tween::MoveInWorld(object(), home_, return_seconds)
                .Eased(Ease::OutQuad)
                .OnComplete({this, [this] {
                               returning_ = false;
                               object().draw_order = home_order_;
                               OnReturned(*this);
                             }});
  OnHeadingHome(*this);
}

}  // namespace merivalo
