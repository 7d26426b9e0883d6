#include "games/brick_breaker/ball.h"

#include "engine/core/log.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/views.h"
#include "shell/audio/audio_manager.h"

namespace merivalo::brick_breaker {
namespace {

constexpr char kBounceClip[] = "brick_breaker/bounce";
// With this many in play, a ball does not split.
constexpr int kCrowd = 6;
// Of the speed of a launch.
constexpr float kSlowestPace = 0.8f;
// An ordinary bounce never takes it further into a wall.
constexpr float kDeepestContact = 1;
constexpr Collider::Layers kAlwaysTouched = layer::kWall | layer::kPaddle | layer::kFloor;

}  // namespace

Ball& Ball::Spawn(Object& parent, Vec2 position) {
  return parent.Child("Ball").At(position).Add<Ball>();
}

void Ball::OnCreate() {
  view_ = &object().Add<BallView>();
  _rigidbody = &object().Add<Body>(BodyType::Static);

  _collider = &object().Add<CircleCollider>(kBallRadius);
  _collider->bounce = 1;
  _collider->layer = layer::kBall;
  _collider->OnCollision.Add([](const Collision& collision) {
    if (collision.other.layer != layer::kBrick) PlaySound(kBounceClip);
  });

  blaze_ = &object().Add<CircleCollider>(kBallRadius);
  blaze_->is_trigger = true;
  blaze_->layer = layer::kBall;
  blaze_->touches = layer::kBrick;
  SwitchSuperball(false);
}

void Ball::OnEnable() {
  Events().CastSuperBall.Add(this, &Ball::SetSuperball);
  Events().CastMultiball.Add(this, &Ball::Multiball);
  Events().AddGameOver({this, &Ball::GameOver});
  Events().Pause.Add(this, &Ball::Pause);
  Events().Unpause.Add(this, &Ball::Resume);
  Game().AddBall();
}

void Ball::OnDisable() {
  Piece::OnDisable();
  Game().RemoveBall();
}

// A ball that is caught between two bricks comes out slower, and would crawl back to the paddle.
void Ball::FixedUpdate() {
  const float slowest = kSlowestPace * Game().tuning.BallSpeed() * kUnit;
  Vec2& velocity = _rigidbody->velocity;
  if (velocity.Length() < slowest) velocity = velocity.Normalized() * slowest;
}

// The paddle goes where the pointer is, and may squeeze the ball into a wall on its way.
void Ball::Update() {
  constexpr float kFarthest = kFieldSize.x / 2 - kBallRadius + kDeepestContact;
  if (_launched) object().position.x = std::clamp(object().position.x, -kFarthest, kFarthest);
}

void Ball::Launch() { Launch(RandomLaunchDirection(Random())); }

void Ball::Launch(Vec2 launchVector) {
  if (_superball) SetSuperball();
  Object& balls = Game().field.Balls();
  if (object().Parent() != &balls) object().SetParent(balls);
  _rigidbody->type = BodyType::Dynamic;
  _rigidbody->velocity = launchVector * Game().tuning.BallSpeed() * kUnit;
  _launched = true;
}

void Ball::Lose() {
  PlaySound(kBounceClip);
  RemoveAtOnce();
}

// Earlier timers run on, so the first of them ends the mode.
void Ball::SetSuperball() {
  SwitchSuperball(true);
  StartRoutine(SuperballTimer());
}

void Ball::SwitchSuperball(bool on) {
  _superball = view_->blazing = on;
  _collider->touches = on ? kAlwaysTouched : kAlwaysTouched | layer::kBrick;
  blaze_->SetEnabled(on);
}

Routine Ball::SuperballTimer() {
  co_await SecondsOfPlay(Game().tuning.superBallDuration);
  SwitchSuperball(false);
}

// The copies count at once and this ball until the end of the frame, which holds back later balls.
void Ball::Multiball() {
  if (Game().CurrentBallsInGame() >= kCrowd) return;
  for (int i = 0; i < Game().tuning.multiballQuantity; ++i) {
    Ball& copy = Spawn(*object().Parent(), object().position);
    copy.SwitchSuperball(_superball);
    copy.Launch();
  }
  object().Destroy();
}

void Ball::Pause() {
  Log("pausa pausa");
  _currentVelocity = std::exchange(_rigidbody->velocity, {});
}

void Ball::Resume() {
  Log("pausa despausa_currentVelocity: ({:.2f}, {:.2f})", _currentVelocity.x / kUnit,
      _currentVelocity.y / kUnit);
  if (_launched) _rigidbody->velocity = _currentVelocity;
}

}  // namespace merivalo::brick_breaker
