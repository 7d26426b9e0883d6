#pragma once

#include "engine/anim/tween.h"
#include "games/brick_breaker/brick_records.h"
#include "games/brick_breaker/events.h"
#include "games/brick_breaker/views.h"

namespace merivalo::brick_breaker {

// One brick of the wall or of a shield.
class Brick : public Piece {
 public:
  // `brickData` must outlive it.
  explicit Brick(const ScriptableBrick& brickData) : BrickData_(brickData) {}

  int Row() const;
  bool IsStar() const { return BrickData_.Type == ScriptableBrick::BrickType::PowerBrick; }
  bool HasCrown() const { return goCorona != nullptr; }

  // Takes one hit. Its layers let nothing but a ball or a shot touch it.
  void CheckBallCollision();

 private:
  void OnCreate() override;
  void OnEnable() override;

  const ScriptableBrick::BrickStates& State() const { return BrickData_.States[_currenState]; }
  void SetState(int state);
  void SetCurrentStateColor() { view_->tint = State().color; }
  void SetStartBlockColor();
  void SetStarGradientAnimation();
  bool SpawnPowerUp();
  void Break();
  void MoveDown();
  void GameOver();
  void DeathColor();

  const ScriptableBrick& BrickData_;
  int _currenState = 0;
  BrickView* view_ = nullptr;
  // Null unless it carries a crown.
  Object* goCorona = nullptr;
  // Its step down, which stands still in a pause.
  Tween descent_;
};

// The top rows set out last, by this much for each row.
inline constexpr float kStepDelayPerRow = 0.05f;

}  // namespace merivalo::brick_breaker
