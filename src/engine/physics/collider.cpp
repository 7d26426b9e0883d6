#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace merivalo {

// When the whole playfield goes, nobody is left to tell.
void Collider::OnDisable() {
  const auto* world = object().GetInParents<PhysicsWorld>();
  const bool field_remains = !world || world->object().Active();
  for (const Ref<Collider>& other : std::exchange(overlaps_, {})) {
    if (other && field_remains) other->Exit(*this);
  }
}

void Collider::Meet(Collider& other) {
  if (!Running()) return;
  const auto is_other = [&other](const Ref<Collider>& entry) { return entry == &other; };
  if (std::ranges::any_of(overlaps_, is_other)) return OnTriggerStay(other);
  overlaps_.emplace_back(other);
  OnTriggerEnter(other);
}

// `other` may have been destroyed by the handler of its entry, and its Ref is then absent.
void Collider::Exit(Collider& other) {
  const auto gone = [&other](const Ref<Collider>& entry) { return !entry || entry == &other; };
  if (std::erase_if(overlaps_, gone) > 0) OnTriggerExit(other);
}

}  // namespace merivalo
