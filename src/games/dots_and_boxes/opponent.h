#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "games/dots_and_boxes/rules.h"

namespace merivalo::dots_and_boxes {

// The computer's levels, which follow the results: a win goes up one, a loss down one.
inline constexpr int kMinLevel = 0;
inline constexpr int kMaxLevel = 3;

// The chance that the computer misses each step of its choice: 0.6 at level 0, 0.25 at level 1,
// none at levels 2 and 3.
float ProbFalloIA(int level);

// How many boxes the other side could take in a row once `lines` are drawn: passes over the lines
// in scan order, each drawing the first one that completes a box, until none does.
int NumCierresPotenciales(const Board& board, std::span<const int> lines);

// Over every free line that, with `lines` drawn, would complete no box: the fewest boxes that
// drawing it would give away. -1 when no line qualifies.
int CalcularMinCierresPotencialesDeSImulacion(const Board& board, std::span<const int> lines);

// Whether to take the box that `line` completes. Below the top level always; at the top level
// only when taking it leaves less to give away.
bool IAAceptaCerrarLinea(const Board& board, int line, int level);

// What the computer weighs before its thinking pause, each list in scan order.
struct Candidates {
  // Lines that complete a box and that it is willing to take.
  std::vector<int> closing;
  // Lines that complete nothing and offer nothing.
  std::vector<int> safe;
};

Candidates Consider(const Board& board, int level);

// The pause before the move, in seconds. The stand-in for a remote player dawdles.
std::pair<float, float> ThinkingSeconds(const Candidates& candidates, bool fake_bot);

// The line to draw, with `fail` the chance of missing each step: a box, else a safe line, else
// the smallest gift, else any line. -1 with no free line.
int ChooseLine(const Board& board, const Candidates& candidates, float fail, Rng& rng);

// Any free line; -1 with none.
int RandomLine(const Board& board, Rng& rng);

}  // namespace merivalo::dots_and_boxes
