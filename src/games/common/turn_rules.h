#pragma once

#include <cstdint>
#include <string>

namespace merivalo {

// The rules of a turn-based game, seen from outside and without the engine: enough for a test to
// play thousands of random matches. Moves are numbered by their place in the list of legal moves
// of whoever is to move.
class TurnRules {
 public:
  virtual ~TurnRules() = default;

  virtual void NewMatch(std::uint64_t seed) = 0;
  virtual int LegalMoveCount() const = 0;
  // `move` is below LegalMoveCount().
  virtual void Apply(int move) = 0;
  virtual bool Over() const = 0;
  // The seat that won, from 0 for the human's; -1 for a draw.
  virtual int Winner() const = 0;
  // What is wrong with the position (a card lost or doubled, a piece off the board); empty while
  // the game's own invariant holds.
  virtual std::string Broken() const { return {}; }
  // No match of the game lasts longer than this many moves.
  virtual int MoveLimit() const { return 10'000; }
};

}  // namespace merivalo
