#pragma once

#include "shell/kit/counters.h"

namespace merivalo::brick_breaker {

// Shows the score and the record, and reports a stage of crown rush as won.
class Score : public Component {
 public:
  Score(StatBox& current, StatBox& best) : CurrentScoreText_(current), HighScoreText_(best) {}

 private:
  void Start() override;

  void AddScore(int score);
  void ShowScore();

  StatBox& CurrentScoreText_;
  StatBox& HighScoreText_;
  int _currentScore = 0;
};

}  // namespace merivalo::brick_breaker
