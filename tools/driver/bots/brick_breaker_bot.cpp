#include "driver/bot.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/paddle.h"

namespace merivalo::brick_breaker {
namespace {

// Keeps the ball up and gathers power-ups until it has a score that it is content with. Then it
// steps aside, since the wall has no end.
class BrickBreakerBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    if (!Game().GameState()) return;
    const Player& paddle = *Scenes::FindComponent<Player>();
    const Transform to_world = Game().field.object().ToWorld();
    if (paddle.HoldsBall()) return session.Tap(to_world({0, kPaddleY}));
    if (const auto x = Aim(paddle)) session.Move(to_world({*x, kPaddleY}));
  }

  bool MidMatch() override { return Game().CurrentScore() >= 24; }
  bool RealTime() override { return true; }

 private:
  // Below this height a falling ball matters more than any power-up.
  static constexpr float kUrgentY = kPaddleY + 3 * kUnit;

  std::optional<float> Aim(const Player& paddle) {
    const Object* ball = nullptr;
    for (const Ball* each : Game().field.Balls().GetAllInChildren<Ball>()) {
      const Object& candidate = each->object();
      if (each->Velocity().y >= 0 || candidate.position.y < kPaddleY) continue;
      if (!ball || candidate.position.y < ball->position.y) ball = &candidate;
    }
    if (Game().CurrentScore() >= content_with_) {
      if (!ball) return std::nullopt;
      return std::copysign(kFieldSize.x / 2, -ball->position.x);
    }
    if (!ball || ball->position.y > kUrgentY) {
      slant_ = rng.Range(-0.35f, 0.35f);
      if (const Object* drop = Game().field.Drifters().Find("PowerUp")) return drop->position.x;
    }
    if (!ball) return std::nullopt;
    return ball->position.x + slant_ * paddle.Width();
  }

  const int content_with_ = rng.Range(50, 130);
  // Where on the paddle it takes the next ball, in widths from the middle.
  float slant_ = 0;
};

const BotFor<BrickBreakerBot> kRegistered("Arkanoid");

}  // namespace

}  // namespace merivalo::brick_breaker
