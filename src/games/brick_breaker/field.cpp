#include "games/brick_breaker/field.h"

#include "engine/anim/tween.h"
#include "engine/physics/physics_world.h"
#include "games/brick_breaker/ball.h"
#include "games/brick_breaker/events.h"

namespace merivalo::brick_breaker {
namespace {

// Far thicker than a ball travels in a step, or is ever pushed by a brick or the paddle.
constexpr float kWallThickness = 200;
// Things leave the picture before the floor takes them.
constexpr float kFloorDepth = 20;
// Too slight to be seen, but a ball that was knocked level still finds its way down.
constexpr Vec2 kGravity{0, -1.2f * kUnit};

constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeStrength = 6;
constexpr int kShakeVibrato = 24;

// An object just beyond the field's edge on the given side, overlapping its neighbours.
Object& AddBorder(Object& field, std::string name, Vec2 side) {
  constexpr Vec2 kThickness{kWallThickness, kWallThickness};
  const Vec2 outer = kFieldSize + kThickness * 2;
  return field.Child(std::move(name))
      .At((kFieldSize + kThickness) * side / 2)
      .Sized(side.x == 0 ? Vec2{outer.x, kWallThickness} : Vec2{kWallThickness, outer.y});
}

}  // namespace

void Field::OnCreate() {
  auto& world = object().Add<PhysicsWorld>(kUnit, kGravity);
  Events().Pause.Add(this, [&world] { world.SetEnabled(false); });
  Events().Unpause.Add(this, [&world] { world.SetEnabled(true); });

  for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}}) {
    Object& wall = AddBorder(object(), "Wall", side);
    wall.Add<BoxCollider>(wall.size).layer = layer::kWall;
  }
  Object& floor = AddBorder(object(), "Floor", {0, -1});
  floor.position.y -= kFloorDepth;
  floor.Add<Floor>(*object().Parent());

  bricks_ = &object().Child("Bricks");
  drifters_ = &object().Child("Drifters");
  balls_ = &object().Child("Balls");
  effects_ = &object().Child("Effects");
}

void Floor::OnCreate() {
  auto& area = object().Add<BoxCollider>(object().size);
  area.is_trigger = true;
  area.layer = layer::kFloor;
  area.OnTriggerEnter.Add(this, &Floor::Take);
}

void Floor::Take(Collider& other) {
  Ball* ball = other.object().Get<Ball>();
  if (!ball) return;
  ball->Lose();
  Events().BallFallen();
  tween::Shake(shaken_, kShakeSeconds, kShakeStrength, kShakeVibrato);
}

}  // namespace merivalo::brick_breaker
