#pragma once

#include <array>
#include <vector>

#include "engine/core/grid.h"

namespace merivalo::ludo {

enum class LudoColor { green, red, blue, yellow };

inline constexpr int kColors = 4;
inline constexpr int kPawns = 4;
inline constexpr GridShape kBoard{15, 15};
inline constexpr int kRing = 52;
// A colour's path: 51 cells of the ring from its start, five of its own column and its finish.
inline constexpr int kPathLength = 57;
inline constexpr int kLastIndex = kPathLength - 1;
inline constexpr int kInYard = -1;

// The cells of a colour's path, from its start cell to its finishing cell, [column, row] with row 0
// at the top of the board.
const std::array<Cell, kPathLength>& PathOf(LudoColor color);
// Its four places in the yard.
const std::array<Cell, kPawns>& YardOf(LudoColor color);
// The start cells, the star cells, every colour's own column and its finish: no capture there.
bool IsSafe(Cell cell);

// A pawn on its path.
struct PawnState {
  int _currentIndex = kInYard;

  bool AtHome() const { return _currentIndex == kInYard; }
  bool Completed() const { return _currentIndex == kLastIndex; }
  // Only on the path, and only with the exact count to the finish.
  bool CanMove(int dice) const {
    return !AtHome() && !Completed() && _currentIndex + dice <= kLastIndex;
  }
};

// One player's pawns and what it is owed.
struct LudoPlayerState {
  LudoColor _color = LudoColor::green;
  bool human = false;
  std::array<PawnState, kPawns> _pawns{};
  // Turns still owed: counted, not flagged.
  int _extraTurn = 0;
  // Sixes in a row of its own rolls, across turns.
  int _consecutive6 = 0;
  // Its finishing place, from 1; 0 while it plays.
  int position = 0;

  bool AllHome() const;
};

// What one move did.
struct MoveOutcome {
  Cell from;
  Cell to;
  bool came_out = false;
  bool finished = false;
  // Players and pawns sent back to their yards.
  std::vector<std::pair<int, int>> captured;
};

// The four players and the turn between them, without the engine: who may move which pawn, what a
// move captures, who is owed a turn, and who finishes where.
class LudoTable {
 public:
  // The human takes the slot `user`; the others are computers.
  explicit LudoTable(int user = 0);

  const LudoPlayerState& Player(int slot) const { return players_[slot]; }
  LudoPlayerState& Player(int slot) { return players_[slot]; }
  int Current() const { return _currentPlayer; }
  int User() const { return user_; }
  int Finished() const { return _resultPosition; }

  // The turn goes first to the slot after `drawn`.
  bool Begin(int drawn) {
    _currentPlayer = drawn;
    return NextTurn(true, false);
  }
  // The pawns that the roll lets `slot` move: those on the path that fit, and with a six those in
  // the yard too.
  std::vector<int> Movable(int slot, int roll) const;
  // Counts a rolled six or ends a run of them; true when this is the third six in a row, which is
  // forfeited.
  bool CountSix(int slot, int roll);
  // A re-roll takes back a six that was counted.
  void TakeBackSix(int slot, int roll);
  // Brings a pawn out of the yard, or moves it on by `roll`, capturing what stands on a cell that
  // is not safe. Each capture owes the mover a turn.
  MoveOutcome MovePawn(int slot, int pawn, int roll);
  void OweTurn(int slot) { ++players_[slot]._extraTurn; }
  // Hands the turn on: a finished pawn owes a turn unless the turn was skipped; a player that has
  // just brought all four home takes its place; an owed turn keeps the mover. False once the human
  // has finished, which ends the match.
  bool NextTurn(bool skipTurn, bool pawnCompleted);
  // The pawns of other colours on `cell`.
  std::vector<std::pair<int, int>> PawnsOn(Cell cell, int except) const;

 private:
  std::array<LudoPlayerState, kColors> players_;
  int user_;
  int _currentPlayer = 0;
  int _resultPosition = 0;
};

}  // namespace merivalo::ludo
