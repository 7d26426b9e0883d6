/*
 * Mirrors one object, its colliders and its optional body in a Box2D body. Before a step Read
 * copies the fields into Box2D; after it WriteBack copies the outcome back and remembers it, so
 * that only changes made by others count as moves. For drawing, ShowBetweenSteps puts a blended
 * position into the object, and ShowSimulated must take it out again before the next Read, which
 * would otherwise see a move.
 */
#include "engine/physics/actor.h"

#include "engine/core/time.h"

namespace merivalo {
namespace {

// Box2D turns a mass of zero or less into 1 kg, so a very light body is kept just above zero.
constexpr float kLightest = 1e-4f;

// Colliders without a body are static, so they stop others but never move by themselves.
b2BodyType TypeOf(const Body* body) {
  if (!body || body->type == BodyType::Static) return b2_staticBody;
  return body->type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

b2Body* MakeBody(b2World& world, Actor* actor) {
  b2BodyDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(actor);
  // Bullets are swept against other moving bodies too, not just static ones, so fast ones do not
  // pass through each other.
  definition.bullet = true;
  definition.allowSleep = false;
  return world.CreateBody(&definition);
}

}  // namespace

const b2Shape& Actor::Part::Shape() const {
  return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, geometry);
}

// Half of the narrower side, in metres: a half box of 20 by 10 with radius 5 at 100 units per
// metre gives 0.15. The lower bound keeps the inertia in ReadBody above zero.
float Actor::Part::Thickness(Units units) const {
  const float half_width = std::min(outline.half_box.x, outline.half_box.y) + outline.radius;
  return std::max(half_width / units.per_metre, b2_linearSlop);
}

Actor::Actor(b2World& world, Units units, Object& object)
    : units_(units), object_(object), solid_(MakeBody(world, this)) {}

Actor::~Actor() { solid_->GetWorld()->DestroyBody(solid_); }

b2Transform Actor::PoseAt(float fraction) const {
  b2Transform pose = solid_->GetTransform();
  // Only the position is blended; the rotation is that of the step's end. From 2 to 4 at fraction
  // 0.25 this gives 4 - 0.75 * 2 = 2.5.
  pose.p -= (1 - fraction) * (pose.p - step_start_);
  return pose;
}

Actor::Pose Actor::FieldPose() const {
  return {parent_(object_->LocalPosition()), parent_.x_axis.Angle() + object_->rotation};
}

void Actor::Read(const Transform& parent, Body* body, std::span<Collider* const> colliders) {
  parent_ = parent;
  body_ = body;
  // Box2D's own position is kept unless the fields have changed, so rounding from unit conversion
  // does not build up step by step.
  if (const Pose pose = FieldPose(); pose != known_pose_) {
    known_pose_ = pose;
    solid_->SetTransform(units_.ToMetres(pose.position), Radians(pose.rotation));
  }
  // Read after a possible SetTransform, so that a jump is not taken for travel within the step.
  step_start_ = solid_->GetPosition();
  pushed_ = false;
  before_ = after_ = object_->position;
  // Colliders come before the body, which takes its thickness from the first part and whose mass
  // Box2D recomputes when a fixture is destroyed.
  ReadColliders(colliders);
  ReadBody();
}

void Actor::ReadBody() {
  // A change of type resets the mass, so it has to precede SetMassData.
  solid_->SetType(TypeOf(body_.Get()));
  if (!body_) return;
  // It turns like a disc of its first collider's thickness.
  const float radius = parts_.empty() ? 1 : parts_.front().Thickness(units_);
  const float mass = std::max(body_->mass, kLightest);
  // A disc's inertia is half its mass times the radius squared: mass 2 and radius 0.5 give 0.25.
  // The centre of mass stays at the body's origin, whatever the colliders' offsets.
  const b2MassData mass_data{mass, {0, 0}, mass * radius * radius / 2};
  solid_->SetMassData(&mass_data);
  solid_->SetLinearVelocity(units_.ToMetres(body_->velocity));
  solid_->SetAngularVelocity(Radians(body_->angular_velocity));
  solid_->SetLinearDamping(body_->damping);
  solid_->SetAngularDamping(body_->angular_damping);
  solid_->SetGravityScale(body_->gravity_scale);
}

void Actor::ReadColliders(std::span<Collider* const> colliders) {
  for (auto part = parts_.begin(); part != parts_.end();) {
    const Collider* collider = part->collider.Get();
    // An unchanged part keeps its fixture and with it its contacts. A collider with a new offset
    // or outline loses its part here and gets a fresh one in the next loop.
    const bool kept = collider && collider->Running() && collider->offset == part->offset &&
                      collider->GetOutline() == part->outline;
    if (!kept && part->fixture) solid_->DestroyFixture(part->fixture);
    part = kept ? part + 1 : parts_.erase(part);
  }
  for (Collider* collider : colliders) {
    const auto mirrors = [collider](const Part& part) { return part.collider == collider; };
    if (std::ranges::none_of(parts_, mirrors)) parts_.push_back(MakePart(*collider));
  }
  for (Part& part : parts_) ReadFixture(part);
}

Actor::Part Actor::MakePart(Collider& collider) const {
  Part part{collider, collider.GetOutline(), collider.offset};
  const b2Vec2 center = units_.ToMetres(part.offset);
  const float radius = std::max(part.outline.radius, 0.f) / units_.per_metre;
  if (part.outline.half_box == Vec2{}) {
    auto& circle = part.geometry.emplace<b2CircleShape>();
    circle.m_p = center;
    circle.m_radius = radius;
    return part;
  }
  // A polygon needs some area and a skin. Both are taken from the outline, which keeps its size.
  const b2Vec2 half_box = units_.ToMetres(part.outline.half_box);
  auto& box = part.geometry.emplace<b2PolygonShape>();
  box.m_radius = std::max(radius - b2_linearSlop, b2_polygonRadius);
  // Core plus skin add up to the outline. With Box2D's default slop of 0.005 m and polygon radius
  // of 0.01 m, a half side of 0.5 m without rounding gets a skin of 0.01 and a core of 0.49.
  const auto core = [&](float half) {
    return std::max(half + radius - box.m_radius, b2_linearSlop);
  };
  box.SetAsBox(core(half_box.x), core(half_box.y), center, 0);
  return part;
}

void Actor::ReadFixture(Part& part) {
  Collider& collider = *part.collider;
  // A trigger has a part but no fixture, so the solver never sees it. Clearing the flag brings the
  // fixture back at the next Read.
  if (collider.is_trigger) {
    if (part.fixture) solid_->DestroyFixture(std::exchange(part.fixture, nullptr));
    return;
  }
  if (!part.fixture) {
    b2FixtureDef definition;
    // Box2D clones the shape, so the part may move within its vector later.
    definition.shape = &part.Shape();
    // Without a threshold even slow impacts bounce.
    definition.restitutionThreshold = 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    part.fixture = solid_->CreateFixture(&definition);
  }
  part.fixture->SetRestitution(collider.bounce);
  part.fixture->SetFriction(collider.friction);
  b2Filter filter = part.fixture->GetFilterData();
  // Setting a filter makes Box2D check the existing contacts again, so it is done only on a
  // change.
  if (filter.categoryBits == collider.layer && filter.maskBits == collider.touches) return;
  filter.categoryBits = collider.layer;
  filter.maskBits = collider.touches;
  part.fixture->SetFilterData(filter);
}

// Where a ball meets two walls at once, as on the seam of two bricks, the solver lets both throw
// it back and it gains speed. Only gravity and other moving bodies may add any.
Vec2 Actor::ResultingVelocity() const {
  const Vec2 velocity = units_.FromMetres(solid_->GetLinearVelocity());
  if (pushed_) return velocity;
  const Vec2 gravity = units_.FromMetres(solid_->GetWorld()->GetGravity()) * body_->gravity_scale;
  // Caps the speed but keeps the direction; the body still holds its velocity from before the
  // step. Without gravity, a ball that went in at 300 and came out at 420 is cut to 300, while one
  // at 250 is left as it is.
  return MoveTowards({}, velocity, body_->velocity.Length() + gravity.Length() * Time::kFixedStep);
}

void Actor::WriteBack() {
  if (solid_->GetType() == b2_staticBody) return;
  body_->velocity = ResultingVelocity();
  body_->angular_velocity = Degrees(solid_->GetAngularVelocity());
  // What rests is left alone, so that rounding never shifts it.
  if (solid_->GetPosition() != step_start_) {
    object_->SetLocalPosition(parent_.Inverse()(units_.FromMetres(solid_->GetPosition())));
  }
  // Rotation is written only while turning, for the same reason, and less the parent's angle that
  // FieldPose adds.
  if (body_->angular_velocity != 0) {
    object_->rotation = Degrees(solid_->GetAngle()) - parent_.x_axis.Angle();
  }
  // Takes the values just written as known, or the next Read would push them back into Box2D as a
  // move.
  known_pose_ = FieldPose();
  after_ = object_->position;
}

void Actor::ShowBetweenSteps(float fraction) {
  // If the position is no longer what WriteBack left, something else has moved the object, and
  // that move must not be overwritten.
  if (before_ == after_ || !object_ || object_->position != after_) return;
  shown_ = object_->position = Lerp(before_, after_, fraction);
}

void Actor::ShowSimulated() {
  // Restores the simulated position only if the blended one is still in place; a position set in
  // the meantime stands.
  if (object_ && object_->position == std::exchange(shown_, {})) object_->position = after_;
}

}  // namespace merivalo
