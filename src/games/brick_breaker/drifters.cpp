/*
 * Moves the shots and the power-ups, which share one base: an endless tween carries the object,
 * and the first thing its trigger meets ends it. The subclass chooses speed, layers and what a
 * touch does. A caught power-up only raises an event on the hub, and its subscribers carry out the
 * effect.
 */
#include "games/brick_breaker/drifters.h"

#include "engine/core/log.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/views.h"
#include "shell/audio/audio_manager.h"

namespace merivalo::brick_breaker {
namespace {

constexpr float kFallSpeed = 2;
constexpr float kAppearSeconds = 0.3f;

}  // namespace

void Drifter::OnCreate() {
  // Each loop covers one unit and starts where the last one ended. A speed of -2 gives 25 dp
  // downwards every half second. The speed must not be zero, as it divides here.
  moveTween = tween::MoveBy(object(), {0, std::copysign(kUnit, speed_)}, 1 / std::abs(speed_))
                  .Eased(Ease::Linear)
                  .Loops(kForever, Loop::Incremental);

  auto& area = object().Add<BoxCollider>(object().size);
  area.is_trigger = true;
  area.layer = layer_;
  area.touches = touches_;
  area.OnTriggerEnter.Add(this, [this](Collider& other) {
    // The touch comes first, because a caught power-up still needs its object's position for the
    // sparks.
    Touch(other);
    RemoveAtOnce();
  });
}

void Drifter::OnEnable() {
  Events().Pause.Add(this, [this] { moveTween.Pause(); });
  Events().Unpause.Add(this, [this] { moveTween.Play(); });
  Events().AddGameOver({this, [this] { RemoveAtOnce(); }});
}

void Bullet::Spawn(Vec2 position) { AddShotView(Game().field.Drifters(), position).Add<Bullet>(); }

// The positive speed sends it up. The ceiling is on the wall layer too, so a shot that misses the
// bricks ends there.
Bullet::Bullet()
    : Drifter(Game().tuning.BulletSpeed(), layer::kShot, layer::kBrick | layer::kWall) {}

void PowerUp::Drop(PowerUpKind kind, Vec2 position) {
  Object& drop = AddPowerUpView(Game().field.Drifters(), kind, position).Scaled(0);
  drop.Add<PowerUp>(kind);
  tween::Scale(drop, 1, kAppearSeconds).Eased(Ease::OutBack);
  // Matched by the decrement in Touch; the count lowers the chance of further drops.
  Game().AddPowerUpFalling();
  PlaySoundAtOnce("brick_breaker/drop");
}

PowerUp::PowerUp(PowerUpKind kind)
    : Drifter(-kFallSpeed, layer::kPowerUp, layer::kPaddle | layer::kFloor), kind_(kind) {}

void PowerUp::Touch(const Collider& other) {
  // Paddle and floor are the two layers it touches, so a missed power-up is counted out as well.
  Game().RemovePowerUpFalling();
  if (other.layer == layer::kPaddle) CastPowerUp();
}

// The paddle makes the sounds of its own two.
void PowerUp::CastPowerUp() {
  Log("power up!");
  Game().CrearParticulaPowerUp(object().position, ColorOf(kind_));
  switch (kind_) {
    case PowerUpKind::LongBar:
      return Events().CastLongBar();
    case PowerUpKind::Shots:
      return Events().CastShooting();
    case PowerUpKind::Multiball:
      Events().CastMultiball();
      return PlaySound("brick_breaker/multiball");
    case PowerUpKind::Shield:
      Events().CastShield();
      return PlaySound("brick_breaker/shield");
    case PowerUpKind::SuperBall:
      Events().CastSuperBall();
      return PlaySound("brick_breaker/superball");
  }
}

}  // namespace merivalo::brick_breaker
