#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "shell/frame/record.h"
#include "shell/root/mini_games.h"

namespace merivalo {

// How a game keeps its best result.
enum class RecordRule {
  // No record of the game's own: the pop-up shows `best` as given.
  kNone,
  // Points: the higher the better.
  kHigher,
  // Times and moves: the lower the better.
  kLower,
  // A run of wins under `streak_key`: a win adds one and may beat the record, anything else shows
  // the run that has just ended and starts a new one.
  kStreak,
};

// The result of a match, and what the shell needs to know to close it.
struct MatchEnd {
  EndGamePopUpType result = EndGamePopUpType::lose;
  int score = 0;
  RecordRule rule = RecordRule::kNone;
  std::string_view record_key;
  std::string_view streak_key;
  // A game without an end of its own is won by beating its record, and lost otherwise; `result`
  // is then ignored.
  bool won_by_record = false;
  // For kLower: 0 is a score like any other, as for points against a player, so that a record of
  // 0 stands. Otherwise a stored 0 means that there is no record yet.
  bool zero_is_a_score = false;
  // For kNone: what the pop-up shows as the best, and whether it is new.
  int best = -1;
  bool new_best = false;
  // Which of the score and the record are times in seconds.
  TimesShown times;
  // The code of the end-of-game event (game_result), where the game sends it with the pop-up.
  std::optional<int> event;
  // In crown rush the rush takes the result instead: a win passes the stage, anything else loses
  // it, and there is neither record nor pop-up.
  bool crown_rush = false;
  // The challenge test, once the record is kept: it gets the score as the pop-up shows it.
  Callback<int> challenge;
};

// A win, a loss or a draw for the player whose points are `mine`, against `theirs`.
EndGamePopUpType ResultOfPoints(int mine, int theirs);

// Closes a match in the order that the shell expects: the end event, crown rush, the record, the
// end pop-up and then the challenge (which the pop-up reads a frame later). Returns the record.
RecordResult FinishMatch(const MatchEnd& end);

}  // namespace merivalo
