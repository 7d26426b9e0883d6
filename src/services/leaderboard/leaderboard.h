#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/label.h"
#include "platform/games/games_service.h"

namespace merivalo::Orvendel::Leaderboard {

// One row of the list.
class UserData : public Component {
 public:
  struct Parts {
    Label& txt_UserRank;
    Label& txt_UserName;
    Label& txt_UserScore;
  };

  explicit UserData(Parts parts) : parts_(parts) {}

  void Init(std::string userID, int userRank, std::string userName, std::int64_t userScore);

 private:
  Parts parts_;
  std::string _userID;
};

// Fills a list with the rows around the player's own rank.
class Leaderboard : public Component {
 public:
  static constexpr int kRows = 10;

  struct Parts {
    // Makes a row under the given container.
    std::function<UserData&(Object&)> GO_UserData;
    Object& tf_content;
    // Shown when the answer holds no scores.
    Object& empty_state;
  };

  Leaderboard(Parts parts, std::string leaderboard_id)
      : parts_(std::move(parts)), leaderboard_id_(std::move(leaderboard_id)) {}

  void ShowLeaderboard();

 private:
  void Fill(const std::vector<LeaderboardScore>& scores);

  Parts parts_;
  std::string leaderboard_id_;
};

}  // namespace merivalo::Orvendel::Leaderboard
