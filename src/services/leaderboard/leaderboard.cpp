/*
 * Asks the games service for the all-time public scores centred on the player, and turns the
 * answer into rows. ShowLeaderboard sends the query and Fill receives the result, replacing
 * whatever the list held.
 */
#include "services/leaderboard/leaderboard.h"

#include "platform/provider.h"

namespace merivalo::Orvendel::Leaderboard {

void UserData::Init(std::string userID, int userRank, std::string userName,
                    std::int64_t userScore) {
  _userID = std::move(userID);
  parts_.txt_UserRank.SetNumber(userRank);
  parts_.txt_UserName.SetText(std::move(userName));
  parts_.txt_UserScore.SetNumber(userScore);
}

void Leaderboard::ShowLeaderboard() {
  GamesService* service = Provided<GamesService>();
  // Filling with nothing clears old rows and shows the empty state, just as an answer without
  // scores does.
  if (!service) return Fill({});
  service->LoadScores({.leaderboard_id = leaderboard_id_,
                       .start = ScoreQuery::Start::PlayerCentered,
                       .rows = kRows,
                       .collection = ScoreQuery::Collection::Public,
                       .span = ScoreQuery::TimeSpan::AllTime},
                      {this, &Leaderboard::Fill});
}

void Leaderboard::Fill(const std::vector<LeaderboardScore>& scores) {
  // Old rows go first, so that three new scores after an earlier ten leave three rows, not
  // thirteen.
  parts_.tf_content.DestroyChildren();
  for (const LeaderboardScore& score : scores) {
    parts_.GO_UserData(parts_.tf_content)
        .Init(score.user_id, score.rank, score.user_id, score.value);
  }
  parts_.empty_state.SetActive(scores.empty());
}

}  // namespace merivalo::Orvendel::Leaderboard
