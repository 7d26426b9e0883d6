#pragma once

#include "engine/core/random.h"
#include "games/tic_tac_toe/rules.h"

namespace merivalo::tic_tac_toe {

// Wins if it can, else blocks, else plays anywhere. It does not see forks, so it can be beaten.
struct TTT_BotPlayer {
  // -1 on a full board.
  static int GetBestPosition(const Board& cells, Rng& rng);
};

}  // namespace merivalo::tic_tac_toe
