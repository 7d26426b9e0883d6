#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "games/brick_breaker/events.h"

namespace merivalo::brick_breaker {

class BallView;

// A ball in play. It rests on its parent until it is launched.
class Ball : public Piece {
 public:
  static Ball& Spawn(Object& parent, Vec2 position);

  // In a random upward direction.
  void Launch();
  // The vector's length scales the speed.
  void Launch(Vec2 launchVector);
  // It has reached the floor.
  void Lose();

  bool Superball() const { return _superball; }
  Vec2 Velocity() const { return _rigidbody->velocity; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;

  void SetSuperball();
  void SwitchSuperball(bool on);
  Routine SuperballTimer();
  void Multiball();
  void Pause();
  void Resume();
  void GameOver() { object().Destroy(); }

  BallView* view_ = nullptr;
  Body* _rigidbody = nullptr;
  Collider* _collider = nullptr;
  // The trigger with which a superball hits the bricks that it passes through.
  Collider* blaze_ = nullptr;
  bool _superball = false;
  bool _launched = false;
  // Kept during a pause.
  Vec2 _currentVelocity;
};

}  // namespace merivalo::brick_breaker
