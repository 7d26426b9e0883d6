#pragma once

#include "engine/core/object.h"
#include "shell/audio/manual_sound.h"

namespace merivalo {
class Label;
}

namespace merivalo::Blocks {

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

// The points of a placement, which rise from where the piece landed and fade away.
class ScorePointsEffect : public Component {
 public:
  void Initialize(int points);
  void DestroyScorePointsEffect() { object().Destroy(); }
};

// The band that celebrates several lines cleared at once. The more lines, the warmer its colours.
class ScoreTextEffect : public Component {
 public:
  void Initialize(int lineAmount);
  void DestroyScorePointsEffect() { object().Destroy(); }
};

// A flash over its object's rectangle. It removes its object.
class Shine : public Component {
 private:
  void Start() override;
};

// Covers the screen when it is activated, and starts a new match behind the cover.
class ReplayFade : public Component {
 public:
  void RestartBoard();
  void DisableFade() { object().SetActive(false); }

 private:
  void OnCreate() override;
};

}  // namespace merivalo::Blocks
