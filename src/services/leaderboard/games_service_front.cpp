/*
 * Passes sign-in and leaderboard requests to the games service, which is looked up at each call,
 * so one provided later is used from then on.
 */
#include "services/leaderboard/games_service_front.h"

#include "platform/games/games_service.h"
#include "platform/provider.h"

namespace merivalo {

void SignInToGamesService() {
  GamesService* service = Provided<GamesService>();
  if (!service) return;
  service->SetDebugLog(true);
  service->Activate();
  service->Authenticate(/*may_prompt=*/true, {});
}

void ShowLeaderboardUI(std::string_view leaderboard_id) {
  if (GamesService* service = Provided<GamesService>()) service->ShowLeaderboardUI(leaderboard_id);
}

}  // namespace merivalo
