#pragma once

#include <unordered_map>

#include "engine/physics/contacts.h"

namespace merivalo {

// The Box2D world behind one PhysicsWorld. It looks through the playfield before each step, so
// components need not register, and objects may be added, hidden and re-parented freely.
class Simulation {
 public:
  explicit Simulation(Units units);

  void Step(Object& field, Vec2 gravity);

  void ShowBetweenSteps(float fraction);
  void ShowSimulated();
  // A body is awake: the next steps may move it.
  bool Moving() const;

 private:
  void ReadChildren(const Object& parent, const Transform& to_field);
  Actor& ActorOf(Object& object);

  Units units_;
  Contacts contacts_;
  b2World world_{{0, 0}};
  // In the order of the tree.
  std::vector<std::unique_ptr<Actor>> actors_;
  // While reading: those of the last step, and where each object's actor is among them.
  std::vector<std::unique_ptr<Actor>> previous_;
  std::unordered_map<const Object*, size_t> places_;
};

}  // namespace merivalo
