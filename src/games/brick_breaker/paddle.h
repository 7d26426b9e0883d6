#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "games/brick_breaker/ball.h"

namespace merivalo::brick_breaker {

// The paddle: it follows the pointer or the arrow keys, serves the ball and sends it back.
class Player : public Piece {
 public:
  // `hint` is shown while the ball waits for its launch.
  explicit Player(Object& hint) : hint_(hint) {}

  bool HoldsBall() const { return static_cast<bool>(_ballToBeLaunch); }
  float Width() const { return _capsuleCollider->size.x; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override { StartRoutine(TakeFirstBall()); }
  void Update() override;

  Routine TakeFirstBall();
  void SpawnBall();
  void Steer();
  void Bounce(const Collision& collision);
  void CastBigSize();
  Routine BigSize();
  void ResizeTo(float units);
  void CastShots();
  Routine Shots();
  void ShowGuns(bool shown);
  void GameOver() { _shotCorroutine.Stop(); }

  Object& hint_;
  Object* look_ = nullptr;
  Object* BallPlaceholder_ = nullptr;
  std::vector<Object*> ShotsPlaceholders_;
  CapsuleCollider* _capsuleCollider = nullptr;
  Ref<Ball> _ballToBeLaunch;
  RoutineHandle _bigSizeCorroutine, _shotCorroutine;
  Tween resize_;
  // Where the pointer lay when the keys took over. It steers again once it has left that place.
  std::optional<Vec2> resting_pointer_;
};

}  // namespace merivalo::brick_breaker
