#pragma once

#include "games/dominoes/rules.h"

namespace merivalo::dominoes {

// The computer's choice: the first tile of the highest pip sum that fits; -1 when none does.
// Doubles get no preference.
int ChooseTile(const Tiles& hand, const PieceStructure& line);

// The end for a tile that fits both: each with the same chance.
DO_Branch EitherEnd(Rng& rng);

// Which of the undrawn boneyard tiles the computer draws: a position of `undrawn`, shuffled as
// the deal is.
int DrawPosition(std::vector<int> undrawn, Rng& strong);

}  // namespace merivalo::dominoes
