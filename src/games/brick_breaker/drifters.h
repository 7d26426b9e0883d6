#pragma once

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "games/brick_breaker/events.h"
#include "games/brick_breaker/rules.h"

namespace merivalo::brick_breaker {

// Travels straight up or down until it touches something. It halts in a pause and goes with the end
// of the game.
class Drifter : public Piece {
 protected:
  // `speed` is in units a second, upwards.
  Drifter(float speed, Collider::Layers layer, Collider::Layers touches)
      : speed_(speed), layer_(layer), touches_(touches) {}

 private:
  void OnCreate() override;
  void OnEnable() override;

  // Just before it is removed.
  virtual void Touch(const Collider& /*other*/) {}

  float speed_;
  Collider::Layers layer_, touches_;
  Tween moveTween;
};

// A shot of the paddle's guns. The brick that it meets takes the hit by itself.
class Bullet : public Drifter {
 public:
  static void Spawn(Vec2 position);

  Bullet();
};

// A falling power-up, which takes effect when the paddle catches it.
class PowerUp : public Drifter {
 public:
  static void Drop(PowerUpKind kind, Vec2 position);

  explicit PowerUp(PowerUpKind kind);

 private:
  void Touch(const Collider& other) override;
  void CastPowerUp();

  PowerUpKind kind_;
};

}  // namespace merivalo::brick_breaker
