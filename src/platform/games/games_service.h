/*
 * Declares what the app asks of a games service: signing in, opening a leaderboard and loading its
 * scores, with results handed to callbacks.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace merivalo {

struct LeaderboardScore {
  std::string user_id;
  int rank = 0;
  std::int64_t value = 0;
};

// The defaults ask for the top public scores of all time. The leaderboard is empty and rows is 0
// until the caller sets them.
struct ScoreQuery {
  enum class Start { TopScores, PlayerCentered };
  enum class Collection { Public, Friends };
  enum class TimeSpan { Daily, Weekly, AllTime };

  std::string leaderboard_id;
  Start start = Start::TopScores;
  int rows = 0;
  Collection collection = Collection::Public;
  TimeSpan span = TimeSpan::AllTime;
};

// Sign-in and leaderboards. Answers arrive on the main thread, never inside the call.
class GamesService {
 public:
  virtual ~GamesService() = default;

  virtual void SetDebugLog(bool enabled) = 0;
  virtual void Activate() = 0;
  virtual void Authenticate(bool may_prompt, Callback<bool> on_result) = 0;

  // Opens the service's own screen.
  virtual void ShowLeaderboardUI(std::string_view leaderboard_id) = 0;
  // The scores come by reference, so a receiver that keeps them must copy them.
  virtual void LoadScores(const ScoreQuery& query,
                          Callback<const std::vector<LeaderboardScore>&> on_loaded) = 0;
};

}  // namespace merivalo
