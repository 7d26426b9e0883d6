#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/random.h"
#include "games/common/turn_rules.h"

namespace merivalo::snakes_and_ladders {

enum class SS_SquareType { Normal, Snake, Stair, Finish };

// One square of the board; numbers run from 1.
struct SS_Square {
  SS_SquareType squareType = SS_SquareType::Normal;
  int squareNumber = 0;
  // The square that a ladder or a snake leads to; 0 for none.
  int whereToGo = 0;
};

inline constexpr int kSide = 10;
inline constexpr int kSquares = kSide * kSide;
// Tokens hold the index of their square, from 0.
inline constexpr int kFinish = kSquares - 1;
// The human's die is helped up to this index.
inline constexpr int kHelpedUpTo = 43;

// The hundred squares, with their ladders and snakes; none on the last square.
const std::array<SS_Square, kSquares>& Squares();

// Where square `index` lies on a 10 x 10 board that winds upwards from the bottom left: the first
// row runs to the right, the next to the left, and so on. Row 0 is the bottom.
Cell CellOf(int index);

// The die as it helps the human early in the race and takes sixes from the computer.
int BiasedFace(int face, bool human, int position, Rng& rng);

// Where a throw of `face` from `position` ends: the same square when it would pass the last one,
// and otherwise the square reached, then the one its ladder or snake leads to, once.
struct Landing {
  // The squares stepped on, one a face.
  int stepped = 0;
  int reached = 0;
  int after_jump = 0;
  bool lost = false;
};
Landing Land(int position, int face);

inline constexpr int kHumanSeat = 0;
inline constexpr int kComputerSeat = 1;

// A race of two tokens from the first square to the last: where each stands, whose throw it is,
// and what a throw does.
class Race {
 public:
  // Both tokens on the first square, `first_seat` to throw.
  void Begin(int first_seat);
  int Turn() const { return turn_; }
  int PositionOf(int seat) const { return positions_[seat]; }
  bool Over() const { return winner_ >= 0; }
  // The seat whose token reached the last square; -1 before.
  int Winner() const { return winner_; }

  // The face that the die counts for the seat to throw, as it helps the human and not the computer.
  int Face(int thrown, Rng& rng) const;
  // Moves the token of the seat to throw by `face` as Land says; the turn passes to the other seat
  // unless the token reached the last square, which wins the race.
  Landing Throw(int face);

 private:
  std::array<int, 2> positions_{};
  int turn_ = kHumanSeat;
  int winner_ = -1;
};

// A race from outside, each seat's throw its one move, the die drawn from the match's seed.
class Match : public TurnRules {
 public:
  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override { return Over() ? 0 : 1; }
  void Apply(int move) override;
  bool Over() const override { return race_.Over(); }
  int Winner() const override { return race_.Winner(); }
  std::string Broken() const override;
  std::string Position() const override;

 private:
  Rng rng_{0};
  Race race_;
};

}  // namespace merivalo::snakes_and_ladders
