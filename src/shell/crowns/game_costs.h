#pragma once

#include <vector>

#include "shell/root/so_game.h"

namespace merivalo {

// The games that `crowns` do not unlock: the cheapest first, equal costs in catalogue order.
std::vector<const SO_Game*> GamesCostingMoreThan(int crowns);

}  // namespace merivalo
