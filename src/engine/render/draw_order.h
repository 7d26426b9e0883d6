#pragma once

#include <deque>
#include <vector>

#include "engine/core/object.h"

namespace merivalo {

// What a Mask, together with the masks above it, lets through.
struct ClipRegion {
  Transform to_world;
  // In the mask's local space.
  Rect rect;
  float radius = 0;
  const ClipRegion* outer = nullptr;
  // In world space, and within the outer bounds. Empty when min is not below max.
  Rect bounds;

  bool Contains(Vec2 world) const;
};

// An active object with all that it inherits from its ancestors.
struct Placed {
  Object* object = nullptr;
  Transform to_world;
  // Its rectangle in local space.
  Rect rect;
  // The product of the groups on it and above it.
  float alpha = 1;
  // Never null: the outermost region is the canvas.
  const ClipRegion* clip = nullptr;
  int layer = 0;

  Rect WorldRect() const { return to_world.Bounds(rect); }
  // `world` is inside its rectangle, grown by `padding`, and is not clipped away.
  bool Covers(Vec2 world, float padding = 0) const;
};

// The active objects as they are now, from the bottom up. Drawing goes through them forwards and
// the hit test backwards. Disabled masks and groups have no effect.
//
//   for (const Placed& placed : DrawOrder()) ...
class DrawOrder {
 public:
  DrawOrder();
  DrawOrder(const DrawOrder&) = delete;
  DrawOrder& operator=(const DrawOrder&) = delete;

  auto begin() const { return placed_.begin(); }
  auto end() const { return placed_.end(); }
  auto rbegin() const { return placed_.rbegin(); }
  auto rend() const { return placed_.rend(); }

 private:
  void Visit(Object& object, const Placed& parent);

  std::vector<Placed> placed_;
  std::deque<ClipRegion> regions_;
};

}  // namespace merivalo
