/*
 * Carries a playfield through Box2D and back. Each Step walks the object tree to rebuild actors_,
 * reusing the actors of objects seen in the last step, then advances the world, writes the results
 * back and reports contacts. The two Show methods act on the actors that the latest Step left.
 */
#include "engine/physics/simulation.h"

#include "engine/core/time.h"

namespace merivalo {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

Simulation::Simulation(Units units) : units_(units), contacts_(units) {
  world_.SetContactListener(&contacts_);
}

void Simulation::Step(Object& field, Vec2 gravity) {
  // previous_ was emptied by the last step, so the swap leaves actors_ empty for the walk to
  // refill.
  previous_.swap(actors_);
  places_.clear();
  for (size_t i = 0; i < previous_.size(); ++i) places_[previous_[i]->Mirrored()] = i;
  ReadChildren(field, {});
  // What the walk did not claim, such as the actor of a hidden object, is destroyed before the
  // world steps.
  previous_.clear();

  world_.SetGravity(units_.ToMetres(gravity));
  world_.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);

  // Every object is written back before the first handler runs, so no handler sees a half-updated
  // field.
  for (const auto& actor : actors_) actor->WriteBack();
  contacts_.FindOverlaps(actors_);
  contacts_.Report();
}

void Simulation::ShowBetweenSteps(float fraction) {
  for (const auto& actor : actors_) actor->ShowBetweenSteps(fraction);
}

void Simulation::ShowSimulated() {
  for (const auto& actor : actors_) actor->ShowSimulated();
}

void Simulation::ReadChildren(const Object& parent, const Transform& to_field) {
  std::vector<Collider*> colliders;
  for (Object* child : parent.Children()) {
    if (!child->Active()) continue;
    Body* body = nullptr;
    colliders.clear();
    for (Component* component : child->Components()) {
      if (!component->Running()) continue;
      if (auto* collider = dynamic_cast<Collider*>(component)) {
        colliders.push_back(collider);
      } else if (!body) {
        body = dynamic_cast<Body*>(component);
      }
    }
    if (body || !colliders.empty()) ActorOf(*child).Read(to_field, body, colliders);
    // A child with neither body nor collider is still searched, and its transform still counts for
    // those below it.
    if (child->ChildCount() > 0) ReadChildren(*child, to_field * child->ToParent());
  }
}

Actor& Simulation::ActorOf(Object& object) {
  const auto place = places_.find(&object);
  return *actors_.emplace_back(place != places_.end()
                                   ? std::move(previous_[place->second])
                                   : std::make_unique<Actor>(world_, units_, object));
}

bool Simulation::Moving() const {
  for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_staticBody && body->IsAwake()) return true;
  }
  return false;
}

}  // namespace merivalo
