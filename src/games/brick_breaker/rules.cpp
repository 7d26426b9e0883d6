/*
 * Works out the numbers of the game from the tuning and the arguments alone, with chance supplied
 * by the caller's generator.
 */
#include "games/brick_breaker/rules.h"

namespace merivalo::brick_breaker {

float Tuning::RespawnTime(int balls) const {
  // Three balls cut 15 seconds to 5. The lower bound of 1 avoids dividing by zero when no ball is
  // left.
  return respawnTime / std::clamp(balls, 1, maxBallsInGame) / gameSpeed;
}

int Tuning::Dificulty(int score) const {
  // By default 499 points give 1 and 500 give 2.
  return scorePerDificulty == 0 ? 1 : score / scorePerDificulty + 1;
}

float Tuning::PowerUpChances(int falling) const {
  // By default 0.4, 0.2 and 0.13 for none, one and two falling, then 0 from three.
  return falling < maxPowerUps ? powerUpChances / (falling + 1) : 0;
}

std::optional<PowerUpKind> DrawPowerUp(const Tuning& tuning, int falling, int balls, Rng& rng) {
  if (rng.Value() >= tuning.PowerUpChances(falling)) return std::nullopt;
  std::vector<PowerUpKind> kinds = tuning.powerUps;
  if (balls >= tuning.maxBallsInGame) std::erase(kinds, PowerUpKind::Multiball);
  if (kinds.empty()) return std::nullopt;
  return rng.Pick(kinds);
}

Vec2 RandomLaunchDirection(Rng& rng) {
  const float side = rng.Value() > 0.5f ? 1 : -1;
  return Vec2{side * rng.Value(), 1}.Normalized();
}

Vec2 BounceVector(float paddle_x, float paddle_width, float ball_x) {
  if (paddle_width <= 0) return {0, 1};
  return {std::clamp((ball_x - paddle_x) / (paddle_width / 2), -1.f, 1.f), 1};
}

std::vector<int> Columns(int width) {
  std::vector<int> columns{0};
  // A width of 10 gives 0, 1, -1 and so on to 4, -4: nine columns.
  for (int i = 1; i < width / 2; ++i) columns.insert(columns.end(), {i, -i});
  return columns;
}

}  // namespace merivalo::brick_breaker
