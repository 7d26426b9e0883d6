/*
 * Chooses the computer's line in two stages: Consider sorts the free lines before the thinking
 * pause, and ChooseLine picks from those lists after it, missing a step now and then at the low
 * levels. The look-ahead draws on copies, so the board passed in is never changed. It counts the
 * boxes that follow from a line by taking each one on offer, without weighing whether a player
 * would decline some.
 */
#include "games/dots_and_boxes/opponent.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace merivalo::dots_and_boxes {
namespace {

// The first free line in scan order that completes a box; -1 with none.
int FirstClosingLine(const Board& board) {
  for (int line = 0; line < board.LineCount(); ++line) {
    if (!board.Drawn(line) && board.ClosesBox(line)) return line;
  }
  return -1;
}

bool Contains(std::span<const int> lines, int line) {
  return std::ranges::find(lines, line) != lines.end();
}

}  // namespace

float ProbFalloIA(int level) {
  if (level <= 0) return 0.6f;
  if (level == 1) return 0.25f;
  return 0;
}

// The simulation runs on a copy, so nothing of it is left to clear afterwards.
int NumCierresPotenciales(const Board& board, std::span<const int> lines) {
  Board simulated = board;
  for (const int line : lines) simulated.Draw(line, Side::Player2);
  int boxes = 0;
  for (int line = FirstClosingLine(simulated); line >= 0; line = FirstClosingLine(simulated)) {
    // One line can complete two boxes, so the boxes are counted, not the lines. Each pass uses up
    // a free line, so the loop ends.
    boxes += static_cast<int>(simulated.Draw(line, Side::Player2).size());
  }
  return boxes;
}

int CalcularMinCierresPotencialesDeSImulacion(const Board& board, std::span<const int> lines) {
  Board given = board;
  for (const int line : lines) given.Draw(line, Side::Player2);
  std::vector<int> with(lines.begin(), lines.end());
  // The last slot is a placeholder that the loop overwrites with each line it tries.
  with.push_back(-1);
  int least = std::numeric_limits<int>::max();
  for (int line = 0; line < board.LineCount(); ++line) {
    if (board.Drawn(line) || Contains(lines, line) || given.ClosesBox(line)) continue;
    with.back() = line;
    least = std::min(least, NumCierresPotenciales(board, with));
  }
  return least == std::numeric_limits<int>::max() ? -1 : least;
}

bool IAAceptaCerrarLinea(const Board& board, int line, int level) {
  Log("IA: --------Iniciando IAAceptaCerrarLinea-------");
  if (level < kMaxLevel) {
    Log("IA: No es nivel PR0");
    return true;
  }
  const int before = CalcularMinCierresPotencialesDeSImulacion(board, {});
  const int taken[] = {line};
  const int after = CalcularMinCierresPotencialesDeSImulacion(board, taken);
  Log("IA: --------RESULTADO {}-------{}", before, after);
  // Before 3 and after 1 accepts the box; 2 and 2 declines it. An `after` of -1 means nothing is
  // left to give away and accepts against any `before` from 0 up. If `before` is -1 the box is
  // declined, but then every free line completes a box, so the random fallback in ChooseLine takes
  // one anyway.
  return after < before;
}

Candidates Consider(const Board& board, int level) {
  Candidates candidates;
  for (int line = 0; line < board.LineCount(); ++line) {
    if (!board.Drawn(line) && !board.ClosesBox(line) && !board.LetsOpponentClose(line)) {
      candidates.safe.push_back(line);
    }
  }
  for (int line = 0; line < board.LineCount(); ++line) {
    if (board.Drawn(line) || !board.ClosesBox(line)) continue;
    // The first loop must be finished by now: with any line in `safe`, boxes are taken at every
    // level without the simulation.
    if (!candidates.safe.empty() || IAAceptaCerrarLinea(board, line, level)) {
      candidates.closing.push_back(line);
    }
  }
  return candidates;
}

std::pair<float, float> ThinkingSeconds(const Candidates& candidates, bool fake_bot) {
  if (!candidates.closing.empty()) return {0.6f, 0.8f};
  if (fake_bot) return {0.8f, 5};
  return {0.5f, 1.2f};
}

int ChooseLine(const Board& board, const Candidates& candidates, float fail, Rng& rng) {
  // Each step rolls anew. With `fail` at 0.25 and both lists filled, a box is taken 75 percent of
  // the time and a line from `safe` about 19 percent.
  if (rng.Value() > fail && !candidates.closing.empty()) return rng.Pick(candidates.closing);
  Log("IA: No puedo cerrar");
  if (rng.Value() > fail && !candidates.safe.empty()) return rng.Pick(candidates.safe);
  Log("IA: No puedo evitar que cierre");

  std::vector<int> least = candidates.safe;
  if (least.empty()) {
    int fewest = std::numeric_limits<int>::max();
    for (const int line : board.UndrawnLines()) {
      if (board.ClosesBox(line)) continue;
      const int given[] = {line};
      const int boxes = NumCierresPotenciales(board, given);
      // A smaller gift empties the list and an equal one joins it: gifts of 3, 1, 1 and 2 leave
      // the two lines that give 1.
      if (boxes < fewest) least.clear();
      if (boxes <= fewest) {
        fewest = boxes;
        least.push_back(line);
      }
    }
  }
  if (rng.Value() > fail && !least.empty()) return rng.Pick(least);
  Log("IA: Ninguna jugada a la vista, <<<<<ALEATORIO>>>>>");
  return RandomLine(board, rng);
}

int RandomLine(const Board& board, Rng& rng) {
  const std::vector<int> free = board.UndrawnLines();
  return free.empty() ? -1 : rng.Pick(free);
}

}  // namespace merivalo::dots_and_boxes
