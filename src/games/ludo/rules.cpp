/*
 * Holds the board's geometry and the state of a match without drawing or waiting. The ring is laid
 * out once, and each colour's path is cut from it and continued with the colour's own column, so a
 * pawn's position is just an index into its path. Captures and safety compare cells, since the
 * same index means a different cell for each colour. For each turn the caller counts a six, moves
 * a pawn if one can go, and then calls NextTurn.
 */
#include "games/ludo/rules.h"

#include <algorithm>

namespace merivalo::ludo {
namespace {

// Clockwise from green's start cell.
std::array<Cell, kRing> MakeRing() {
  std::vector<Cell> ring;
  const auto run = [&ring](Cell from, Cell step, int count) {
    for (int i = 0; i < count; ++i) ring.push_back(from + Cell{step.column * i, step.row * i});
  };
  // Five cells here, since {0, 6} before green's start is left for the last run, which closes the
  // ring.
  run({1, 6}, {1, 0}, 5);
  run({6, 5}, {0, -1}, 6);
  run({7, 0}, {1, 0}, 1);
  run({8, 0}, {0, 1}, 6);
  run({9, 6}, {1, 0}, 6);
  run({14, 7}, {0, 1}, 1);
  run({14, 8}, {-1, 0}, 6);
  run({8, 9}, {0, 1}, 6);
  run({7, 14}, {-1, 0}, 1);
  run({6, 14}, {0, -1}, 6);
  run({5, 8}, {-1, 0}, 6);
  run({0, 7}, {0, -1}, 1);
  run({0, 6}, {0, -1}, 1);
  std::array<Cell, kRing> cells;
  // The runs must add up to exactly 52: the copy does not check the size of the array.
  std::ranges::copy(ring, cells.begin());
  return cells;
}

const std::array<Cell, kRing>& Ring() {
  static const std::array<Cell, kRing> ring = MakeRing();
  return ring;
}

struct Home {
  Cell first;
  Cell step;
};
// Each colour's own column, from the ring inwards; its finish follows.
constexpr std::array<Home, kColors> kHomes{
    {{{1, 7}, {1, 0}}, {{7, 1}, {0, 1}}, {{13, 7}, {-1, 0}}, {{7, 13}, {0, -1}}}};
constexpr std::array<Cell, kColors> kYardCorner{{{1, 1}, {10, 1}, {10, 10}, {1, 10}}};

std::array<Cell, kPathLength> MakePath(LudoColor color) {
  const int side = static_cast<int>(color);
  std::array<Cell, kPathLength> path{};
  // Starts lie 13 cells apart and the index wraps: blue begins at 26, so its step 30 is ring cell
  // 56 % 52 = 4. The ring cell just before the start is left out, as the path turns into the
  // column there.
  for (int i = 0; i < kRing - 1; ++i) path[i] = Ring()[(side * 13 + i) % kRing];
  const Home home = kHomes[side];
  // Six cells at indices 51 to 56, the last being the finish: green's run from {1, 7} to {6, 7}.
  for (int i = 0; i <= 5; ++i)
    path[kRing - 1 + i] = home.first + Cell{home.step.column * i, home.step.row * i};
  return path;
}

}  // namespace

const std::array<Cell, kPathLength>& PathOf(LudoColor color) {
  // Must follow the order of the enum, as the colour is used as the index.
  static const std::array<std::array<Cell, kPathLength>, kColors> paths{
      MakePath(LudoColor::green), MakePath(LudoColor::red), MakePath(LudoColor::blue),
      MakePath(LudoColor::yellow)};
  return paths[static_cast<int>(color)];
}

const std::array<Cell, kPawns>& YardOf(LudoColor color) {
  static const auto yards = [] {
    std::array<std::array<Cell, kPawns>, kColors> all{};
    for (int side = 0; side < kColors; ++side) {
      const Cell corner = kYardCorner[side];
      all[side] = {corner + Cell{1, 1}, corner + Cell{3, 1}, corner + Cell{1, 3},
                   corner + Cell{3, 3}};
    }
    return all;
  }();
  return yards[static_cast<int>(color)];
}

bool IsSafe(Cell cell) {
  for (int side = 0; side < kColors; ++side) {
    // The start and the cell eight further on, for every colour: ring cells 0 and 8 for green, 13
    // and 21 for red.
    if (Ring()[side * 13] == cell || Ring()[side * 13 + 8] == cell) return true;
    const auto& path = PathOf(static_cast<LudoColor>(side));
    if (std::find(path.begin() + kRing - 1, path.end(), cell) != path.end()) return true;
  }
  return false;
}

// Here home means the finish, whereas a pawn's AtHome means the yard.
bool LudoPlayerState::AllHome() const { return std::ranges::all_of(_pawns, &PawnState::Completed); }

LudoTable::LudoTable(int user) : user_(user) {
  for (int slot = 0; slot < kColors; ++slot) {
    players_[slot]._color = static_cast<LudoColor>(slot);
    players_[slot].human = slot == user;
  }
}

std::vector<int> LudoTable::Movable(int slot, int roll) const {
  std::vector<int> movable;
  for (int pawn = 0; pawn < kPawns; ++pawn) {
    const PawnState& state = players_[slot]._pawns[pawn];
    // CanMove is false for a pawn in the yard, so the six is tested separately.
    if ((roll == 6 && state.AtHome()) || state.CanMove(roll)) movable.push_back(pawn);
  }
  return movable;
}

// Nothing but a roll other than six, a forfeit or a re-roll lowers the count. Two sixes return
// false with counts 1 and 2; the third returns true and starts again from 0.
bool LudoTable::CountSix(int slot, int roll) {
  int& sixes = players_[slot]._consecutive6;
  if (roll != 6) {
    sixes = 0;
    return false;
  }
  if (++sixes < 3) return false;
  sixes = 0;
  return true;
}

void LudoTable::TakeBackSix(int slot, int roll) {
  if (roll == 6) players_[slot]._consecutive6 = std::max(0, players_[slot]._consecutive6 - 1);
}

std::vector<std::pair<int, int>> LudoTable::PawnsOn(Cell cell, int except) const {
  std::vector<std::pair<int, int>> found;
  for (int slot = 0; slot < kColors; ++slot) {
    if (slot == except) continue;
    for (int pawn = 0; pawn < kPawns; ++pawn) {
      const PawnState& state = players_[slot]._pawns[pawn];
      // Compares cells because indices differ by colour: green's index 13 and red's index 0 are
      // both {8, 1}.
      if (!state.AtHome() && PathOf(players_[slot]._color)[state._currentIndex] == cell) {
        found.emplace_back(slot, pawn);
      }
    }
  }
  return found;
}

// The caller must have checked the roll, since an index beyond 56 would read past the path.
MoveOutcome LudoTable::MovePawn(int slot, int pawn, int roll) {
  LudoPlayerState& player = players_[slot];
  PawnState& state = player._pawns[pawn];
  const auto& path = PathOf(player._color);
  MoveOutcome outcome;
  // Coming out ignores the roll and captures nothing, the start cell being safe.
  if (state.AtHome()) {
    state._currentIndex = 0;
    outcome.came_out = true;
    outcome.from = YardOf(player._color)[pawn];
    outcome.to = path[0];
    return outcome;
  }
  outcome.from = path[state._currentIndex];
  state._currentIndex += roll;
  outcome.to = path[state._currentIndex];
  outcome.finished = state.Completed();
  if (!IsSafe(outcome.to)) {
    outcome.captured = PawnsOn(outcome.to, slot);
    for (const auto& [other, taken] : outcome.captured) {
      players_[other]._pawns[taken]._currentIndex = kInYard;
      // Two pawns captured at once owe two turns.
      OweTurn(slot);
    }
  }
  return outcome;
}

bool LudoTable::NextTurn(bool skipTurn, bool pawnCompleted) {
  LudoPlayerState& mover = players_[_currentPlayer];
  if (pawnCompleted && !skipTurn) OweTurn(_currentPlayer);
  // Checked before owed turns, so a player who has just finished loses those left over, including
  // the one its last pawn earned. The place is given once, because position is then no longer 0.
  if (mover.AllHome() && mover.position == 0) {
    mover.position = ++_resultPosition;
    mover._extraTurn = 0;
    if (mover.human) return false;
  }
  if (mover._extraTurn > 0 && mover.position == 0) {
    --mover._extraTurn;
    return true;
  }
  // Passes over players who have finished: from slot 2 with slot 3 done, slot 0 is next. The last
  // step comes back to the mover itself.
  for (int step = 1; step <= kColors; ++step) {
    const int next = (_currentPlayer + step) % kColors;
    if (players_[next].position == 0) {
      _currentPlayer = next;
      return true;
    }
  }
  return false;
}

}  // namespace merivalo::ludo
