#pragma once

#include "engine/physics/actor.h"

namespace merivalo {

// Gathers the contacts of a step and reports them once it is over. Box2D finds the collisions.
// Overlaps are found here, since its sensors miss whatever is not on a dynamic body.
//
// Plain pointers are safe from gathering to reporting: nothing is freed before the frame ends.
class Contacts : public b2ContactListener {
 public:
  explicit Contacts(Units units) : units_(units) {}

  void FindOverlaps(std::span<const std::unique_ptr<Actor>> actors);
  void Report();

 private:
  struct Impact {
    Collider *a, *b;
    Vec2 point;
    // From a to b.
    Vec2 normal;
    float speed;
  };
  struct Overlap {
    Collider *a, *b;
    // The part of the step after which they first met.
    float time;
  };
  // A collider on its way through the step.
  struct Mover {
    const Actor* actor;
    const Actor::Part* part;
    Collider* collider;
    b2AABB swept;
  };

  void BeginContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

  std::optional<float> FirstMeeting(const Mover& a, const Mover& b) const;
  void ReportExits();
  static void ReportOverlap(Collider& a, Collider& b);
  static void Separate(Collider& a, Collider& b);

  Units units_;
  std::vector<Impact> impacts_;
  std::vector<Mover> movers_;
  std::vector<Overlap> overlaps_;
};

}  // namespace merivalo
