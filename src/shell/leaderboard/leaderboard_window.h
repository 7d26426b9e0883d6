#pragma once

#include <string_view>

namespace merivalo {

// Opens the games service's screen over the current scene.
void OpenLeaderboardWindow(std::string_view leaderboard_id);

}  // namespace merivalo
