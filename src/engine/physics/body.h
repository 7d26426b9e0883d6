#pragma once

#include "engine/core/object.h"

namespace merivalo {

// Dynamic bodies are pushed by collisions, impulses and gravity; kinematic ones follow only their
// velocity; static ones stay where they are put.
enum class BodyType { Dynamic, Kinematic, Static };

// Lets the PhysicsWorld above move its object, together with the colliders on that same object.
// Lengths are in the world's units. Any body may also be moved by hand, through its object.
class Body : public Component {
 public:
  explicit Body(BodyType type = BodyType::Dynamic) : type(type) {}

  BodyType type;
  Vec2 velocity;
  // Degrees a second.
  float angular_velocity = 0;
  float mass = 1;
  // How quickly speed is lost, per second.
  float damping = 0;
  float angular_damping = 0;
  float gravity_scale = 1;

  void AddImpulse(Vec2 impulse) {
    if (type == BodyType::Dynamic) velocity += impulse / mass;
  }
};

}  // namespace merivalo
