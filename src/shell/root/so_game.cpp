/*
 * Works out a game's badge, whether it is unlocked, and its preference keys from its record and
 * the stored counts.
 */
#include "shell/root/so_game.h"

#include "engine/prefs/prefs.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"

namespace merivalo {

// Goes down from the highest badge to the first target that is met: with targets 1, 2, 3 and two
// good results it stops at 1, and with none it runs out at -1.
int SO_Game::RecordLevel() const {
  const int good_results = Prefs().GetCount(BadgeKey());
  int level = static_cast<int>(recordTarget.size()) - 1;
  while (level >= 0 && good_results < recordTarget[level]) --level;
  return level;
}

bool SO_Game::Unlocked() const { return CrownsCost <= CrownsHeld(); }

// The key ends in the enumerator's number, 12 for TIC_TAC_TOE, so reordering MiniGames would hand
// the stored counts to other games.
std::string SO_Game::PlaysKey() const {
  return GameManager::PP_VecesJugadas + std::to_string(static_cast<int>(Game));
}

std::string SO_Game::BadgeKey() const {
  return GameManager::PP_RecordMarco + std::to_string(static_cast<int>(Game));
}

}  // namespace merivalo
