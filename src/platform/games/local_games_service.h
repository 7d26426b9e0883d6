#pragma once

#include <utility>

#include "platform/games/games_service.h"

namespace merivalo {

// Signs in this machine's one player. No scores are ever posted, so every leaderboard is empty.
class LocalGamesService : public GamesService {
 public:
  // `open_screen` shows the leaderboard with the given identifier.
  explicit LocalGamesService(Callback<std::string_view> open_screen)
      : open_screen_(std::move(open_screen)) {}

  void SetDebugLog(bool enabled) override { debug_log_ = enabled; }
  void Activate() override { active_ = true; }
  void Authenticate(bool may_prompt, Callback<bool> on_result) override;

  void ShowLeaderboardUI(std::string_view leaderboard_id) override { open_screen_(leaderboard_id); }
  void LoadScores(const ScoreQuery& query,
                  Callback<const std::vector<LeaderboardScore>&> on_loaded) override;

 private:
  Callback<std::string_view> open_screen_;
  bool debug_log_ = false;
  bool active_ = false;
};

}  // namespace merivalo
