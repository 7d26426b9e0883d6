#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace merivalo {

class Simulation;

// Simulates the bodies and colliders below its object, in that object's local space, so a game
// keeps its own units and the playfield may be scaled to any screen. It steps after every
// FixedUpdate; disable it to freeze the field. Collision is continuous, and moving bodies are drawn
// between their last two steps.
//
//   field.Add<PhysicsWorld>(40);
//   Object& ball = field.Child("Ball");
//   ball.Add<Body>().velocity = {120, 300};
//   ball.Add<CircleCollider>(8).bounce = 1;
class PhysicsWorld : public Component {
 public:
  // Choose `units_per_metre` so that what moves is 0.2 to 5 m across. Nothing exceeds 100 m/s.
  explicit PhysicsWorld(float units_per_metre = 1, Vec2 gravity = {});
  ~PhysicsWorld() override;

  // In units a second squared.
  Vec2 gravity;

 private:
  friend class PhysicsWorlds;

  void OnCreate() override;

  std::unique_ptr<Simulation> simulation_;
};

}  // namespace merivalo
