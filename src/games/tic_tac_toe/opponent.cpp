/*
 * Chooses the bot's cell from the board passed in, keeping nothing between calls: CompletingCell
 * is asked for the bot's mark, then the human's, before chance decides.
 */
#include "games/tic_tac_toe/opponent.h"

#include "engine/core/log.h"

namespace merivalo::tic_tac_toe {

int TTT_BotPlayer::GetBestPosition(const Board& cells, Rng& rng) {
  if (const auto win = CompletingCell(cells, Mark::Bot)) return *win;
  if (const auto block = CompletingCell(cells, Mark::Human)) return *block;
  if (const std::vector<int> empty = EmptyCells(cells); !empty.empty()) return rng.Pick(empty);
  LogWarning("EL BOT NO HA ENCONTRADO NINGUNA CASILLA VALIDA");
  return -1;
}

}  // namespace merivalo::tic_tac_toe
