/*
 * Logs that the computer throws its worst card, and chooses nothing itself.
 */
#include "games/spanish_cards/brisca/opponent.h"

#include "engine/core/log.h"

namespace merivalo::spanish_cards::brisca {

void Ctrl_IaBrisca::LogCartaPeor(const TrickTurn&) const { Log(">>IA<<  TirarCartaPeor"); }

}  // namespace merivalo::spanish_cards::brisca
