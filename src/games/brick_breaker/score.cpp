#include "games/brick_breaker/score.h"

#include "engine/prefs/prefs.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/events.h"

namespace merivalo::Arkanoid {

void Score::Start() {
  _HighScoreText.Value().SetNumber(Prefs().GetCount(kRecordKey));
  ShowScore();
  Events().BrickBroken.Add(this, &Score::AddScore);
}

void Score::AddScore(int score) {
  const int goal = Game().tuning.iPuntosCrownRush;
  const bool was_short = _currentScore < goal;
  _currentScore += score;
  ShowScore();
  if (Game().ModoCrownRush() && was_short && _currentScore >= goal) {
    CrownRushManager::Instance->Superado();
  }
}

void Score::ShowScore() {
  if (!Game().ModoCrownRush()) return _CurrentScoreText.Show(_currentScore);
  _CurrentScoreText.ShowOutOf(_currentScore, Game().tuning.iPuntosCrownRush);
}

}  // namespace merivalo::Arkanoid
