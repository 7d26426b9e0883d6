/*
 * Keeps one number, the offset, which is read from and written to the content's position. While a
 * drag lasts, its handler moves the content and LateUpdate only measures the speed; otherwise
 * LateUpdate runs Glide, which spends that speed and the wheel's travel and springs back from an
 * end. As the offset is always read back from the content, motion from outside is noticed too.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/mask.h"

namespace merivalo {
namespace {

// Parts of the way that are covered in each frame.
constexpr float kFriction = 0.04f;
constexpr float kFrictionPastEnd = 0.35f;
constexpr float kSpringBack = 0.18f;
constexpr float kWheelEasing = 0.25f;
constexpr float kVelocitySmoothing = 0.4f;

// In dp, and dp a second.
constexpr float kWheelNotch = 64;
constexpr float kRestDistance = 0.1f;
constexpr float kRestSpeed = 6;
constexpr float kCatchSpeed = 120;
constexpr float kMaxSpeed = 4000;

// The part of a pull past an end that shows at first.
constexpr float kStretchiness = 0.5f;

// How far a pull past an end shows: ever less, and never the window's whole length.
float Stretched(float pull, float window) {
  // With a window of 400, a pull of 200 shows as 100 / 1.25 = 80.
  return pull * kStretchiness / (1 + std::abs(pull) * kStretchiness / window);
}

float Unstretched(float shown, float window) {
  return shown / kStretchiness / std::max(1 - std::abs(shown) / window, 0.01f);
}

// The content moves up, or to the left, as the offset grows.
float Sign(Axis axis) { return axis == Axis::Vertical ? 1 : -1; }

}  // namespace

void ScrollView::OnCreate() {
  object().GetOrAdd<Mask>();
  content_ = &object().Child("Content");
  if (axis_ == Axis::Vertical) {
    content_->Anchor(anchor::kTop).Span(anchor::kTopLeft, anchor::kTopRight);
  } else {
    content_->Anchor(anchor::kLeft).Span(anchor::kBottomLeft, anchor::kTopLeft);
  }

  OnDown.Add(this, [this](const PointerEvent&) { velocity = wheel_travel_ = 0; });
  OnDragBegin.Add(this, [this](const PointerEvent&) {
    dragging_ = true;
    velocity = wheel_travel_ = 0;
    // Starts from the pull that would show what is on screen now, so that content caught while it
    // springs back does not jump.
    const float past = Overshoot(Offset());
    pulled_offset_ = Offset() - past + Unstretched(past, WindowLength());
  });
  OnDrag.Add(this, &ScrollView::Drag);
  OnDragEnd.Add(this, [this](const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity = 0;
  });
}

void ScrollView::OnDisable() {
  // A drag cut off here would otherwise keep Glide from running and the wheel from being taken.
  dragging_ = false;
  velocity = wheel_travel_ = 0;
}

float ScrollView::Offset() const { return Sign(axis_) * On(axis_, content_->position); }

float ScrollView::MaxOffset() const {
  // Zero for content shorter than the window, which also keeps the bounds of the clamps in order.
  return std::max(On(axis_, content_->Size()) - WindowLength(), 0.f);
}

void ScrollView::SetOffset(float offset) {
  velocity = wheel_travel_ = 0;
  pulled_offset_ = std::clamp(offset, 0.f, MaxOffset());
  Place(pulled_offset_);
}

float ScrollView::OffsetOf(const Object& item) const {
  Vec2 middle = item.LocalRect().Center();
  for (const Object* at = &item; at && at != content_; at = at->Parent()) {
    middle = at->ToParent()(middle);
  }
  // The walk ends in the content's space, where y falls from the pivot at the top: a middle at
  // -700 in a window of 400 gives 700 - 200 = 500.
  return std::clamp(-Sign(axis_) * On(axis_, middle) - WindowLength() / 2, 0.f, MaxOffset());
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  return std::abs(On(axis_, direction)) >= std::abs(On(Across(axis_), direction));
}

bool ScrollView::CatchesPress() const { return std::abs(velocity) > kCatchSpeed; }

bool ScrollView::TakeWheel(Vec2 notches) {
  if (dragging_ || MaxOffset() == 0 || !TakesDrag(notches)) return false;
  velocity = 0;
  wheel_travel_ -= Sign(axis_) * On(axis_, notches) * kWheelNotch;
  return true;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  if (dragging_) {
    const float speed = std::clamp((Offset() - last_offset_) / seconds, -kMaxSpeed, kMaxSpeed);
    velocity = Lerp(velocity, speed, Time::FrameFraction(kVelocitySmoothing));
  } else {
    Glide(seconds);
  }
  if (std::exchange(last_offset_, Offset()) != Offset()) OnScroll();
}

void ScrollView::Drag(const PointerEvent& event) {
  pulled_offset_ += Sign(axis_) * On(axis_, object().ToWorld().Inverse().Direction(event.delta));
  const float past = Overshoot(pulled_offset_);
  // Without elasticity the excess is dropped, so that turning back moves the content at once. With
  // it the full pull is kept, and turning back retraces the same curve.
  if (!elastic) pulled_offset_ -= past;
  Place(elastic ? pulled_offset_ - past + Stretched(past, WindowLength()) : pulled_offset_);
}

void ScrollView::Glide(float seconds) {
  float offset = Offset() + velocity * seconds;
  if (wheel_travel_ != 0) {
    // The last bit is taken whole, since a share of what is left would never use it up. Travel
    // that meets an end is dropped, so the wheel does not pull past it.
    const bool last = std::abs(wheel_travel_) < kRestDistance;
    const float step = last ? wheel_travel_ : wheel_travel_ * Time::FrameFraction(kWheelEasing);
    offset += step;
    wheel_travel_ = Overshoot(offset) == 0 ? wheel_travel_ - step : 0;
    offset -= Overshoot(offset);
  }

  const float past = Overshoot(offset);
  velocity *= 1 - Time::FrameFraction(past == 0 ? kFriction : kFrictionPastEnd);
  if (std::abs(velocity) < kRestSpeed || (past != 0 && !elastic)) velocity = 0;
  const bool springing = elastic && std::abs(past) > kRestDistance;
  Place(springing ? offset - past * Time::FrameFraction(kSpringBack)
                  : std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::Place(float offset) { On(axis_, content_->position) = Sign(axis_) * offset; }

float ScrollView::Overshoot(float offset) const {
  return offset - std::clamp(offset, 0.f, MaxOffset());
}

// At least 1, because Stretched and Unstretched divide by it.
float ScrollView::WindowLength() const { return std::max(On(axis_, object().Size()), 1.f); }

}  // namespace merivalo
