/*
 * Keeps its own running total from the hits and shows it, next to the stored record. In crown rush
 * the total is shown against a goal, and reaching that goal reports the stage as won.
 */
#include "games/brick_breaker/score.h"

#include "engine/prefs/prefs.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/events.h"

namespace merivalo::brick_breaker {

void Score::Start() {
  HighScoreText_.Value().SetNumber(Prefs().GetCount(kRecordKey));
  ShowScore();
  Events().BrickBroken.Add(this, &Score::AddScore);
}

void Score::AddScore(int score) {
  const int goal = Game().tuning.iPuntosCrownRush;
  // Makes the report happen once: with a goal of 40, going from 35 to 45 reports, and later hits
  // do not.
  const bool was_short = _currentScore < goal;
  _currentScore += score;
  ShowScore();
  if (Game().ModoCrownRush() && was_short && _currentScore >= goal) {
    CrownRushManager::Instance->Superado();
  }
}

void Score::ShowScore() {
  if (!Game().ModoCrownRush()) return CurrentScoreText_.Show(_currentScore);
  CurrentScoreText_.ShowOutOf(_currentScore, Game().tuning.iPuntosCrownRush);
}

}  // namespace merivalo::brick_breaker
