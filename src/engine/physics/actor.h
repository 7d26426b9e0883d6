#pragma once

#include <box2d/box2d.h>

#include <span>
#include <variant>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

// This header, contacts.h and simulation.h are the inside of the physics; games include
// physics_world.h.
namespace merivalo {

// Between a playfield's units and Box2D's metres.
struct Units {
  float per_metre = 1;

  b2Vec2 ToMetres(Vec2 vector) const { return {vector.x / per_metre, vector.y / per_metre}; }
  Vec2 FromMetres(b2Vec2 vector) const { return Vec2{vector.x, vector.y} * per_metre; }
};

// Mirrors one object, with its Body and colliders, in Box2D. The components stay plain values:
// they are copied in before each step and the result is copied out after it.
class Actor {
 public:
  // One collider. Only a solid one has a fixture.
  struct Part {
    Ref<Collider> collider;
    Collider::Outline outline;
    Vec2 offset;
    std::variant<b2CircleShape, b2PolygonShape> geometry;
    b2Fixture* fixture = nullptr;

    const b2Shape& Shape() const;
    // Half its narrowest width, in metres.
    float Thickness(Units units) const;
  };

  Actor(b2World& world, Units units, Object& object);
  ~Actor();
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;

  // Null once it is gone.
  const Object* Mirrored() const { return object_.Get(); }
  const std::vector<Part>& Parts() const { return parts_; }
  // Where it was at `fraction` of the last step.
  b2Transform PoseAt(float fraction) const;

  // `parent` maps the space of the object's parent into the playfield's.
  void Read(const Transform& parent, Body* body, std::span<Collider* const> colliders);
  // Another moving body has touched it in this step.
  void MarkPushed() { pushed_ = true; }
  void WriteBack();

  void ShowBetweenSteps(float fraction);
  void ShowSimulated();

 private:
  struct Pose {
    Vec2 position;
    float rotation = 0;

    bool operator==(const Pose&) const = default;
  };

  Pose FieldPose() const;
  void ReadBody();
  Vec2 ResultingVelocity() const;
  void ReadColliders(std::span<Collider* const> colliders);
  Part MakePart(Collider& collider) const;
  void ReadFixture(Part& part);

  Units units_;
  Ref<Object> object_;
  Ref<Body> body_;
  b2Body* solid_;
  std::vector<Part> parts_;
  Transform parent_;
  // As last read or written; any other pose means that the object was moved by hand.
  std::optional<Pose> known_pose_;
  b2Vec2 step_start_{0, 0};
  bool pushed_ = false;
  // Object::position before and after the last step, and as it is drawn.
  Vec2 before_, after_;
  std::optional<Vec2> shown_;
};

}  // namespace merivalo
