/*
 * Answers sign-in and score requests by posting to the main thread, with a result that depends on
 * Activate alone.
 */
#include "platform/games/local_games_service.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace merivalo {

void LocalGamesService::Authenticate(bool /*may_prompt*/, Callback<bool> on_result) {
  if (debug_log_) Log("[Games service] {}", active_ ? "Signed in locally" : "Not activated");
  // The state is captured now, so an Activate before the answer arrives does not change it.
  Engine::Current().MainThread().Post([on_result, signed_in = active_] { on_result(signed_in); });
}

void LocalGamesService::LoadScores(const ScoreQuery& /*query*/,
                                   Callback<const std::vector<LeaderboardScore>&> on_loaded) {
  Engine::Current().MainThread().Post([on_loaded] { on_loaded({}); });
}

}  // namespace merivalo
