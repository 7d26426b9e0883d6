#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace merivalo::brick_breaker {

enum class PowerUpKind { LongBar, Multiball, Shield, Shots, SuperBall };

// The numbers that shape a game. Lengths are in units (see field.h), times in seconds.
struct Tuning {
  // The wall, in cells. Its rows count upwards from the lowest one of the start.
  int width = 10;
  int maxHeight = 6;
  int gameOverHeight = -12;
  float respawnTime = 15;
  float goingDownAnimationTime = 1;
  int scorePerDificulty = 500;

  float gameSpeed = 1;
  float ballSpeed = 13;
  float bulletSpeed = 18;
  int maxBallsInGame = 10;
  float standarPlayerSize = 3;

  float powerUpChances = 0.4f;
  int maxPowerUps = 3;
  // A kind that is listed twice is twice as likely.
  std::vector<PowerUpKind> powerUps{PowerUpKind::LongBar, PowerUpKind::Multiball,
                                    PowerUpKind::Shield, PowerUpKind::Shots};
  int multiballQuantity = 3;
  // The chance, for each new cell, of a star block.
  float superBallFrequency = 0.1f;
  float superBallDuration = 6;
  float bigPlayerSize = 5;
  float bigSizeDuration = 5;
  int shotsQuantity = 8;
  float shotsDuration = 5;

  int iPuntosCrownRush = 40;

  float BallSpeed() const { return ballSpeed * gameSpeed; }
  float BulletSpeed() const { return bulletSpeed * gameSpeed; }
  float GoingDownAnimationTime() const { return goingDownAnimationTime / gameSpeed; }
  // Between two steps of the wall: the more balls, the sooner it comes.
  float RespawnTime(int balls) const;
  int Dificulty(int score) const;
  // Of a drop on a hit, while `falling` others are on their way.
  float PowerUpChances(int falling) const;
};

// What a hit on an ordinary brick drops, if anything.
std::optional<PowerUpKind> DrawPowerUp(const Tuning& tuning, int falling, int balls, Rng& rng);

// Upwards, at most 45 degrees to either side, and of length 1.
Vec2 RandomLaunchDirection(Rng& rng);

// How a ball leaves the paddle. It is not normalised, so the ends send it off faster.
Vec2 BounceVector(float paddle_x, float paddle_width, float ball_x);

// The columns of a row, from the middle outwards.
std::vector<int> Columns(int width);

}  // namespace merivalo::brick_breaker
