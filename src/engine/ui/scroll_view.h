#pragma once

#include "engine/input/pointer_area.h"
#include "engine/ui/axis.h"

namespace merivalo {

// A masked window on a longer content, moved along one axis by drags and the wheel, in real time.
// A drag across the axis is left to a scroll view further up. Subscribe to OnDragEnd to snap.
//
//   Object& list = window.Add<ScrollView>(Axis::Vertical).Content();
//   list.Add<VerticalLayout>(LayoutOptions{.spacing = 8, .fit_height = true});
class ScrollView : public PointerArea {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

  // It glides on after a drag.
  bool inertia = true;
  // It can be pulled past its ends, and springs back.
  bool elastic = true;
  // Of the offset, in dp a second. Set it to 0 to stop a glide.
  float velocity = 0;

  // The offset changed.
  Event<> OnScroll;

  // The child "Content". It hangs on the top (or left) edge by its pivot and spans the other axis;
  // give it its length, or a layout that fits it. Its position may be set or tweened.
  Object& Content() const { return *content_; }

  // How far it is scrolled from the top (or left), in dp. Setting it clamps and stops a glide.
  float Offset() const;
  float MaxOffset() const;
  void SetOffset(float offset);
  // The offset that brings `item`, a descendant of the content, nearest to the middle.
  float OffsetOf(const Object& item) const;

  bool TakesDrag(Vec2 direction) const override;
  bool CatchesPress() const override;
  bool TakeWheel(Vec2 notches) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Drag(const PointerEvent& event);
  void Glide(float seconds);
  void Place(float offset);
  float Overshoot(float offset) const;
  float WindowLength() const;

  Axis axis_;
  Object* content_ = nullptr;
  bool dragging_ = false;
  // Where the drag would have taken it without ends.
  float pulled_offset_ = 0;
  float last_offset_ = 0;
  // What the wheel has asked for and not yet got.
  float wheel_travel_ = 0;
};

}  // namespace merivalo
