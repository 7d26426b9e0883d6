/*
 * Runs the paddle: steering, serving, bouncing and the two power-ups that change the paddle
 * itself. Update steers and launches the held ball, while collisions send a ball back according to
 * where it hit. Each power-up runs as a routine whose handle is kept, so that a new catch can
 * replace it. The collider's width is the one measure that steering and bouncing use, even while
 * the paddle is still changing size.
 */
#include "games/brick_breaker/paddle.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/drifters.h"
#include "games/brick_breaker/views.h"
#include "shell/audio/audio_manager.h"

namespace merivalo::brick_breaker {
namespace {

// Half the width of the track.
constexpr float movementRange = kFieldSize.x / 2;
// 450 dp a second, which crosses the whole field in about three quarters of a second.
constexpr float kKeySpeed = 18 * kUnit;
// Clear of the paddle, or the launch would count as a bounce.
constexpr float kServeHeight = kUnit / 2 + kBallRadius + 2;

constexpr float kResizeSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;
constexpr Vec2 kRecoil{0, -4};

}  // namespace

void Player::OnCreate() {
  // Sized before the parts below, since the collider copies this size: 3 units make 75 dp.
  object().At(0, kPaddleY).Sized(Game().tuning.standarPlayerSize * kUnit, kUnit);
  look_ = &object().Child("Look").Stretch();
  ShotsPlaceholders_ = DrawPaddle(*look_);
  // The guns are there from the start but shrunk to nothing, and ShowGuns scales them up.
  for (Object* gun : ShotsPlaceholders_) gun->Scaled(0);
  BallPlaceholder_ = &object().Child("BallPlaceholder").At(0, kServeHeight);

  _capsuleCollider = &object().Add<CapsuleCollider>(object().size);
  _capsuleCollider->layer = layer::kPaddle;
  _capsuleCollider->OnCollision.Add(this, &Player::Bounce);
}

void Player::OnEnable() {
  Events().CastLongBar.Add(this, &Player::CastBigSize);
  Events().CastShooting.Add(this, &Player::CastShots);
  Events().AddGameOver({this, &Player::GameOver});
}

Routine Player::TakeFirstBall() {
  co_await UntilPlaying();
  SpawnBall();
}

void Player::SpawnBall() {
  if (Game().CurrentBallsInGame() <= 0) _ballToBeLaunch = Ball::Spawn(*BallPlaceholder_, {});
}

void Player::Update() {
  // Crown rush stops the clock while it covers the field or says "get ready".
  const bool may_serve = HoldsBall() && Time::Scale() > 0;
  // Set ahead of the pause check, so the hint stays up to date during a pause too.
  hint_.SetActive(may_serve);
  if (!Game().GameState()) return;
  Steer();
  if (may_serve && (Pointer().released || KeyPressed(Key::Space) || KeyPressed(Key::Up))) {
    // The reference is emptied as the ball leaves, so a second press finds nothing to launch.
    std::exchange(_ballToBeLaunch, {})->Launch();
    PlaySound("brick_breaker/launch");
  }
}

void Player::Steer() {
  // Both keys together cancel out to 0.
  const int keys = int{KeyHeld(Key::Right)} - int{KeyHeld(Key::Left)};
  // Renewed on each frame with a key held, so the pointer takes over again only by moving after
  // that. Until a key is first used this is empty, and the pointer steers.
  if (keys != 0) resting_pointer_ = Pointer().position;
  const float x = resting_pointer_ == Pointer().position
                      ? object().position.x + keys * kKeySpeed * Time::Delta()
                      : object().Parent()->WorldToLocal(Pointer().position).x;
  // Half of 334 less half of 75 leaves 129.5 dp to either side. At 125 wide it is 104.5, so a
  // paddle that grows at the wall is pushed inwards.
  const float limit = movementRange - Width() / 2;
  object().position.x = std::clamp(x, -limit, limit);
}

void Player::Bounce(const Collision& collision) {
  Ball* ball = collision.other.object().Get<Ball>();
  if (!ball) return;
  // A ball 18.75 dp right of the middle of a 75 dp paddle leaves along {0.5, 1}.
  ball->Launch(BounceVector(object().position.x, Width(), ball->object().position.x));
  tween::PunchPosition(*look_, kRecoil, kPopSeconds);
}

void Player::CastBigSize() {
  // Without the stop, the earlier routine would shrink the paddle in the middle of the new spell.
  // A second catch thus starts the full time afresh.
  _bigSizeCorroutine.Stop();
  _bigSizeCorroutine = StartRoutine(BigSize());
}

Routine Player::BigSize() {
  const Tuning& tuning = Game().tuning;
  ResizeTo(tuning.bigPlayerSize);
  PlaySound("brick_breaker/grow");
  co_await SecondsOfPlay(tuning.bigSizeDuration);
  PlaySound("brick_breaker/shrink");
  ResizeTo(tuning.standarPlayerSize);
}

// The guns hang on the ends, and so move with them.
void Player::ResizeTo(float units) {
  const Vec2 size{units * kUnit, kUnit};
  // An earlier resize may still be running and would pull towards its own size.
  resize_.Kill();
  resize_ = tween::Sequence(*this)
                .Append(tween::Resize(object(), size, kResizeSeconds))
                .Join(tween::To(*this, _capsuleCollider->size, size, kResizeSeconds));
}

void Player::CastShots() {
  _shotCorroutine.Stop();
  _shotCorroutine = StartRoutine(Shots());
}

Routine Player::Shots() {
  const Tuning& tuning = Game().tuning;
  // With the default tuning, 5 seconds over 8 volleys gives 0.625 seconds between them.
  const float interval = tuning.shotsDuration / tuning.shotsQuantity;
  ShowGuns(true);
  for (int volley = 0; volley < tuning.shotsQuantity; ++volley) {
    // Asked before every volley, since a pause may have begun during the interval.
    co_await UntilPlaying();
    for (const Object* gun : ShotsPlaceholders_) {
      Bullet::Spawn(object().position + gun->LocalPosition());
    }
    PlaySound("brick_breaker/shot");
    co_await Seconds(interval);
  }
  ShowGuns(false);
}

void Player::ShowGuns(bool shown) {
  for (Object* gun : ShotsPlaceholders_) {
    // A catch may come while the guns are still folding away, and the two tweens would fight over
    // the scale.
    tween::KillAll(*gun);
    tween::Scale(*gun, shown ? 1 : 0, kPopSeconds).Eased(shown ? Ease::OutBack : Ease::InQuad);
  }
}

}  // namespace merivalo::brick_breaker
