#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace merivalo {

class Collider;

// In the space of the PhysicsWorld.
struct Collision {
  Collider& other;
  Vec2 point;
  // Away from `other`.
  Vec2 normal;
  // How fast the two were closing in.
  float speed = 0;
};

// An outline around its object's pivot, in the units of the PhysicsWorld above; it turns with the
// object but ignores its scale. Without a Body beside it, it is a wall that goes where the object
// is put. Every field may be changed or tweened at any time.
//
// Events come after the step, to both colliders, and not at all for a pair of which one was
// switched off earlier in it. Handlers may switch off or destroy anything.
class Collider : public Component {
 public:
  using Layers = std::uint16_t;
  static constexpr Layers kAllLayers = 0xFFFF;

  // A trigger stops nothing. It reports overlaps with all colliders, however they move.
  bool is_trigger = false;
  Vec2 offset;
  // From 0 to 1. Of two colliders, the greater bounce counts and the geometric mean of the
  // frictions.
  float bounce = 0;
  float friction = 0;
  // Bit masks. Two colliders meet only if each one touches a layer of the other.
  Layers layer = 1;
  Layers touches = kAllLayers;

  // Two solid colliders met, at least one of them on a dynamic body. They have already bounced.
  Event<const Collision&> OnCollision;
  // Stay comes in each later step. A collider that is switched off or destroyed leaves at once,
  // and only the one that remains hears of it.
  Event<Collider&> OnTriggerEnter, OnTriggerStay, OnTriggerExit;

  // Those that have entered and not yet left.
  const std::vector<Ref<Collider>>& Overlaps() const { return overlaps_; }

 protected:
  // Every outline is a box, possibly of no size, grown by a radius.
  struct Outline {
    Vec2 half_box;
    float radius = 0;

    bool operator==(const Outline&) const = default;
  };

 private:
  friend class Actor;
  friend class Contacts;

  virtual Outline GetOutline() const = 0;

  void OnDisable() override;
  // Enters, or stays.
  void Meet(Collider& other);
  void Exit(Collider& other);

  std::vector<Ref<Collider>> overlaps_;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius) : radius(radius) {}

  float radius;

 private:
  Outline GetOutline() const override { return {{}, radius}; }
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size) : size(size) {}

  Vec2 size;

 private:
  Outline GetOutline() const override { return {size / 2}; }
};

// A box whose shorter sides are half circles.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(Vec2 size) : size(size) {}

  Vec2 size;

 private:
  Outline GetOutline() const override {
    const float radius = std::min(size.x, size.y) / 2;
    return {size / 2 - Vec2{radius, radius}, radius};
  }
};

}  // namespace merivalo
