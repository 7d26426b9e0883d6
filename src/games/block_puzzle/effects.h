#pragma once

#include "engine/core/object.h"

namespace merivalo::block_puzzle {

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

}  // namespace merivalo::block_puzzle
