#pragma once

#include "engine/core/object.h"
#include "shell/audio/manual_sound.h"

namespace merivalo {
class Label;
}

namespace merivalo::block_puzzle {

// The score's label. It follows the match's score upwards in a few pulses.
class PointsEffect : public Component {
 public:
  explicit PointsEffect(Label& scoreText) : scoreText_(scoreText) {}

  void Reset(bool activate);
  void CheckScore(int score);

 private:
  static constexpr float maxScale_ = 1.5f;
  static constexpr float effectDuration_ = 0.5f;
  static constexpr int maxIncrements = 5;

  void Update() override;
  Routine CR_Effect(int startValue, int pointsAmount);
  void JumpTo(int score);

  Label& scoreText_;
  int targetScore_ = 0;
  bool activated_ = false;
  RoutineHandle count_;
  ManualSound sound_;
};

}  // namespace merivalo::block_puzzle
