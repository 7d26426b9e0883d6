#pragma once

#include "engine/physics/collider.h"

// The playfield's measures, in dp from its centre.
namespace merivalo::brick_breaker {

// The length in which speeds and the paddle's size are given.
inline constexpr float kUnit = 25;

inline constexpr Vec2 kFieldSize{334, 540};
inline constexpr Vec2 kCellSize{37, 21};
inline constexpr float kFirstRowY = 132;
inline constexpr int kShieldRow = -15;
inline constexpr float kPaddleY = -228;
inline constexpr float kBallRadius = 7;

constexpr Vec2 CellCenter(int column, int row) {
  return {column * kCellSize.x, kFirstRowY + row * kCellSize.y};
}

inline int RowAt(float y) { return RoundToEven((y - kFirstRowY) / kCellSize.y); }

namespace layer {
inline constexpr Collider::Layers kWall = 1 << 0;
inline constexpr Collider::Layers kFloor = 1 << 1;
inline constexpr Collider::Layers kPaddle = 1 << 2;
inline constexpr Collider::Layers kBrick = 1 << 3;
inline constexpr Collider::Layers kBall = 1 << 4;
inline constexpr Collider::Layers kShot = 1 << 5;
inline constexpr Collider::Layers kPowerUp = 1 << 6;
}  // namespace layer

// The walls, the ceiling and the floor, and the layers that the pieces move in. It stands still
// while the game is paused.
class Field : public Component {
 public:
  Object& Bricks() const { return *bricks_; }
  // Shots and power-ups.
  Object& Drifters() const { return *drifters_; }
  Object& Balls() const { return *balls_; }
  Object& Effects() const { return *effects_; }

 private:
  void OnCreate() override;

  Object *bricks_ = nullptr, *drifters_ = nullptr, *balls_ = nullptr, *effects_ = nullptr;
};

// The trigger under the paddle that takes lost balls, and shakes the board.
class Floor : public Component {
 public:
  explicit Floor(Object& shaken) : shaken_(shaken) {}

 private:
  void OnCreate() override;
  void Take(Collider& other);

  Object& shaken_;
};

}  // namespace merivalo::brick_breaker
