/*
 * Picks games from the catalogue by a strict comparison, so one that costs exactly `crowns` is
 * left out, and sorts them stably.
 */
#include "shell/crowns/game_costs.h"

#include <algorithm>

#include "shell/root/catalogue.h"

namespace merivalo {

std::vector<const SO_Game*> GamesCostingMoreThan(int crowns) {
  std::vector<const SO_Game*> games;
  for (const SO_Game* game : Engine::Get<Catalogue>().Games()) {
    if (game->CrownsCost > crowns) games.push_back(game);
  }
  std::ranges::stable_sort(games, {}, &SO_Game::CrownsCost);
  return games;
}

}  // namespace merivalo
