/*
 * Makes the computer's choices from the passed values alone, with chance entering only through the
 * caller's Rng.
 */
#include "games/dominoes/opponent.h"

namespace merivalo::dominoes {

int ChooseTile(const Tiles& hand, const PieceStructure& line) {
  int chosen = -1;
  int best = -10;
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    // A misfit scores -1, below the 0 of a fitting blank double, so best tells them apart.
    const int score = line.Fits(hand[i]) ? PipsOf(hand[i]) : -1;
    if (score > best) {
      best = score;
      chosen = i;
    }
  }
  return best >= 0 ? chosen : -1;
}

DO_Branch EitherEnd(Rng& rng) { return rng.Range(0, 2) == 1 ? DO_Branch::RIGHT : DO_Branch::LEFT; }

int DrawPosition(std::vector<int> undrawn, Rng& strong) {
  if (undrawn.empty()) return -1;
  StrongShuffle(undrawn, strong);
  return undrawn.front();
}

}  // namespace merivalo::dominoes
