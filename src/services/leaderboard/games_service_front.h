#pragma once

#include <string_view>

namespace merivalo {

// What the shell asks of the games service. Without one, both do nothing.

// Turns the service's debug log on, activates it and authenticates; the result is not used.
void SignInToGamesService();
void ShowLeaderboardUI(std::string_view leaderboard_id);

}  // namespace merivalo
