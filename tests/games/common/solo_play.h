#pragma once

#include <memory>
#include <string>

#include "engine/core/random.h"

namespace merivalo {

// A one-player game's plain rules as a random player meets them, for the table that plays them by
// the thousand. A move is a number below MoveCount(); what chance decides in a match comes from the
// generator that the table hands in, so that a match repeats from its seed.
class SoloPlay {
 public:
  virtual ~SoloPlay() = default;

  virtual void NewMatch(Rng& rng) = 0;
  virtual int MoveCount() const = 0;
  // `move` is below MoveCount(). Returns what the move did wrong by the game's own promise (a flood
  // that missed a square, a merge that lost a tile); empty when it kept it.
  virtual std::string Apply(int move, Rng& rng) = 0;
  virtual bool Over() const = 0;
  // What is wrong with the position itself; empty while the game's invariant holds.
  virtual std::string Broken() const = 0;
};

// One a game, each beside that game's own tests.
std::unique_ptr<SoloPlay> SolitairePlay();
std::unique_ptr<SoloPlay> BottlesPlay();
std::unique_ptr<SoloPlay> TwoFourEightPlay();
std::unique_ptr<SoloPlay> MinesweeperPlay();
std::unique_ptr<SoloPlay> SudokuPlay();
std::unique_ptr<SoloPlay> TileMatchPlay();
std::unique_ptr<SoloPlay> FallingBlocksPlay();

}  // namespace merivalo
