#pragma once

#include "shell/kit/counters.h"

namespace merivalo::Arkanoid {

// Shows the score and the record, and reports a stage of crown rush as won.
class Score : public Component {
 public:
  Score(StatBox& current, StatBox& best) : _CurrentScoreText(current), _HighScoreText(best) {}

 private:
  void Start() override;

  void AddScore(int score);
  void ShowScore();

  StatBox& _CurrentScoreText;
  StatBox& _HighScoreText;
  int _currentScore = 0;
};

}  // namespace merivalo::Arkanoid
