/*
 * Turns one physics step into collision and trigger events. During the step Box2D calls
 * BeginContact and PreSolve, which only record impacts and mark pushed actors. FindOverlaps then
 * searches the finished step for trigger pairs, and Report runs the handlers: collisions, exits,
 * then overlaps. FindOverlaps must come first, because exits are what the colliders still list but
 * overlaps_ no longer holds.
 */
#include "engine/physics/contacts.h"

namespace merivalo {
namespace {

constexpr int kMaxSamplesPerStep = 32;

Collider* ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

bool MayOverlap(const Collider& a, const Collider& b) {
  return (a.is_trigger || b.is_trigger) && (a.layer & b.touches) && (b.layer & a.touches);
}

b2Vec2 Travel(const Actor& actor) { return actor.PoseAt(1).p - actor.PoseAt(0).p; }

}  // namespace

void Contacts::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // This contact is not solved yet, so these are the speeds before the bounce. With a at 3 m/s
  // along the normal, b at -1 and 40 units per metre, the impact's speed is 160; a pair moving
  // apart gets 0.
  const b2Vec2 closing = a.GetBody()->GetLinearVelocity() - b.GetBody()->GetLinearVelocity();
  const Vec2 normal{manifold.normal.x, manifold.normal.y};
  impacts_.push_back({ColliderOf(a), ColliderOf(b), units_.FromMetres(manifold.points[0]), normal,
                      std::max(Dot(units_.FromMetres(closing), normal), 0.f)});
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Body* a = contact->GetFixtureA()->GetBody();
  b2Body* b = contact->GetFixtureB()->GetBody();
  if (a->GetType() == b2_staticBody || b->GetType() == b2_staticBody) return;
  for (b2Body* body : {a, b}) reinterpret_cast<Actor*>(body->GetUserData().pointer)->MarkPushed();
}

void Contacts::FindOverlaps(std::span<const std::unique_ptr<Actor>> actors) {
  movers_.clear();
  for (const auto& actor : actors) {
    for (const Actor::Part& part : actor->Parts()) {
      b2AABB start, swept;
      part.Shape().ComputeAABB(&start, actor->PoseAt(0), 0);
      part.Shape().ComputeAABB(&swept, actor->PoseAt(1), 0);
      swept.Combine(start);
      movers_.push_back({actor.get(), &part, part.collider.Get(), swept});
    }
  }

  // From left to right, so that each one needs comparing only with its near neighbours.
  std::ranges::stable_sort(movers_, {}, [](const Mover& each) { return each.swept.lowerBound.x; });
  overlaps_.clear();
  for (auto a = movers_.begin(); a != movers_.end(); ++a) {
    // Sorted by left edge, so the first b that starts beyond a's right edge ends the search: if a
    // spans 0 to 3, a b starting at 4 rules out all after it.
    for (auto b = a + 1; b != movers_.end() && b->swept.lowerBound.x <= a->swept.upperBound.x;
         ++b) {
      if (a->actor == b->actor || !b2TestOverlap(a->swept, b->swept)) continue;
      if (!MayOverlap(*a->collider, *b->collider)) continue;
      if (const auto time = FirstMeeting(*a, *b)) {
        overlaps_.push_back({a->collider, b->collider, *time});
      }
    }
  }
  // The earlier meeting is reported first, so a handler that switches a collider off there cancels
  // its later ones.
  std::ranges::stable_sort(overlaps_, {}, &Overlap::time);
}

// Looks along the way often enough that a fast one cannot skip a thin one.
std::optional<float> Contacts::FirstMeeting(const Mover& a, const Mover& b) const {
  const float travel = (Travel(*a.actor) - Travel(*b.actor)).Length();
  // Thicknesses of 0.1 and 0.3 m give a stride of 0.2; a relative travel of 1.1 m then takes 6
  // samples. Without relative travel only the end of the step is tested.
  const float stride = (a.part->Thickness(units_) + b.part->Thickness(units_)) / 2;
  const int samples = std::min(static_cast<int>(travel / stride) + 1, kMaxSamplesPerStep);
  for (int i = 1; i <= samples; ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(samples);
    if (b2TestOverlap(&a.part->Shape(), 0, &b.part->Shape(), 0, a.actor->PoseAt(time),
                      b.actor->PoseAt(time))) {
      return time;
    }
  }
  return std::nullopt;
}

// Of a pair, the second hears of it even if the first switched itself off in its handler: a shot
// that hides on impact still breaks the brick.
void Contacts::Report() {
  for (const auto& [a, b, point, normal, speed] : std::exchange(impacts_, {})) {
    if (!a->Running() || !b->Running()) continue;
    a->OnCollision({*b, point, -normal, speed});
    if (b->Running()) b->OnCollision({*a, point, normal, speed});
  }
  ReportExits();
  for (const Overlap& overlap : overlaps_) ReportOverlap(*overlap.a, *overlap.b);
}

void Contacts::ReportExits() {
  using Pair = std::pair<const Collider*, const Collider*>;
  // Ordered by address, so that (a, b) and (b, a) compare equal. The return type copies the
  // pointers, since std::minmax yields references to the parameters.
  const auto pair_of = [](const Collider* a, const Collider* b) -> Pair {
    return std::minmax(a, b, std::less());
  };
  std::vector<Pair> lasting;
  for (const Overlap& overlap : overlaps_) lasting.push_back(pair_of(overlap.a, overlap.b));
  std::ranges::sort(lasting);

  // Collected before any is reported, because Exit erases from the lists being walked here.
  std::vector<Overlap> ended;
  for (const Mover& mover : movers_) {
    for (const Ref<Collider>& other : mover.collider->overlaps_) {
      if (other && !std::ranges::binary_search(lasting, pair_of(mover.collider, other.Get()))) {
        ended.push_back({mover.collider, other.Get()});
      }
    }
  }
  for (const Overlap& overlap : ended) Separate(*overlap.a, *overlap.b);
}

void Contacts::ReportOverlap(Collider& a, Collider& b) {
  if (!a.Running() || !b.Running()) return;
  a.Meet(b);
  b.Meet(a);
  // If a switched itself off on entry, b has only just listed it in its own Meet, too late for a's
  // OnDisable to remove it. Separating them here gives b its exit.
  if (!a.Running() || !b.Running()) Separate(a, b);
}

void Contacts::Separate(Collider& a, Collider& b) {
  a.Exit(b);
  b.Exit(a);
}

}  // namespace merivalo
