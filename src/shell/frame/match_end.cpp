/*
 * Turns a finished match into a stored record, an end pop-up and a challenge call. FinishMatch
 * reports the event, then either hands the result to crown rush and stops, or lets KeepRecord
 * choose what to store and show. The score and record that come back feed the pop-up and the
 * challenge, and decide the result of a game won by its record.
 */
#include "shell/frame/match_end.h"

#include "engine/prefs/prefs.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/root/game_manager.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
namespace {

struct Shown {
  int score = 0;
  RecordResult record;
};

Shown KeepRecord(const MatchEnd& end) {
  switch (end.rule) {
    case RecordRule::kNone:
      return {end.score, {end.best, end.new_best}};
    case RecordRule::kHigher:
      return {end.score, SubmitRecord(end.record_key, end.score)};
    case RecordRule::kLower:
      return {end.score, SubmitRecord(end.record_key, end.score,
                                      end.zero_is_a_score ? RecordOrder::kLowerFromZero
                                                          : RecordOrder::kLowerIsBetter)};
    case RecordRule::kStreak:
      break;
  }
  if (end.result == EndGamePopUpType::win) {
    const int streak = Prefs().AddAndSave(end.streak_key);
    return {streak, SubmitRecord(end.record_key, streak)};
  }
  // Read before the run is cleared: a run of 4 that ends in a draw is shown as 4, and the record
  // stays as it was.
  const Shown ended{Prefs().GetCount(end.streak_key), {Prefs().GetCount(end.record_key), false}};
  Prefs().SaveInt(end.streak_key, 0);
  return ended;
}

}  // namespace

EndGamePopUpType ResultOfPoints(int mine, int theirs) {
  return mine > theirs   ? EndGamePopUpType::win
         : mine < theirs ? EndGamePopUpType::lose
                         : EndGamePopUpType::draw;
}

RecordResult FinishMatch(const MatchEnd& end) {
  if (end.event) ReportEndGame(*end.event);
  if (end.crown_rush) {
    if (CrownRushManager::Instance) {
      end.result == EndGamePopUpType::win ? CrownRushManager::Instance->Superado()
                                          : CrownRushManager::Instance->Perder();
    }
    return {};
  }
  const Shown shown = KeepRecord(end);
  // Equalling a record is not beating it: under kHigher, 50 against a best of 50 is a loss here.
  const EndGamePopUpType result = !end.won_by_record    ? end.result
                                  : shown.record.is_new ? EndGamePopUpType::win
                                                        : EndGamePopUpType::lose;
  if (GameManager::Instance) {
    GameManager::Instance->ShowEndGamePanel(result, shown.score, shown.record.best,
                                            shown.record.is_new, end.times);
  }
  end.challenge(shown.score);
  return shown.record;
}

}  // namespace merivalo
