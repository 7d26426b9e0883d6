/*
 * Picks the computer's move, more carefully at higher levels. Choose first rolls for a random
 * move, then looks for the move that completes the most lines, then for one that offers the
 * fewest. Both searches go through TryEveryMove, which passes over squares that Seen rejects.
 */
#include "games/sos/opponent.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace merivalo::sos {
namespace {

// Percent, by level.
constexpr std::array<float, 11> probRandomPorNivel{100, 80, 60, 40, 30, 20, 10, 5, 5, 0, 0};
constexpr std::array<float, 10> probErrorPorNivel{90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
// Stands above any real count, so the first move weighed replaces it; if it is still there at the
// end, no move was weighed.
constexpr int kNoneYet = 2000;
constexpr std::array<Letter, 2> kLetters{Letter::S, Letter::O};

}  // namespace

// The overlook table stops at level 9; level 10 overlooks nothing.
Ctrl_IASos::Ctrl_IASos(int level)
    : nivelIA(std::clamp(level, 0, kMaxLevel)),
      probRandom(probRandomPorNivel[nivelIA]),
      probError(nivelIA < static_cast<int>(probErrorPorNivel.size()) ? probErrorPorNivel[nivelIA]
                                                                     : 0) {}

std::optional<Move> Ctrl_IASos::Choose(const Board& board, Rng& rng) const {
  if (static_cast<float>(rng.Range(0, 100)) <= probRandom) return MovimientoAzar(board, rng);
  if (auto scoring = IntentarCrearSoS(board, rng)) return scoring;
  if (auto safe = IntentarNoRegalarSos(board, rng)) return safe;
  // Reached when no empty square was seen. The result is empty only on a full board.
  return MovimientoAzar(board, rng);
}

std::optional<Move> Ctrl_IASos::MovimientoAzar(const Board& board, Rng& rng) const {
  const int r = rng.Range(0, 100);
  const std::vector<Cell> empty = EmptyCells(board);
  if (empty.empty()) return std::nullopt;
  return Move{rng.Pick(empty), r <= 50 ? Letter::S : Letter::O};
}

template <typename Weigh>
void Ctrl_IASos::TryEveryMove(const Board& board, Rng& rng, Weigh weigh) const {
  // Works on a copy that gets one letter at a time and is emptied again, so `weigh` sees the real
  // board plus exactly one move.
  Board trial = board;
  for (int row = 0; row < board.Rows(); ++row) {
    for (int column = 0; column < board.Columns(); ++column) {
      const Cell cell{column, row};
      if (!Seen(rng) || board[cell] != Letter::None) continue;
      for (const Letter letter : kLetters) {
        trial[cell] = letter;
        weigh(std::as_const(trial), Move{cell, letter});
      }
      trial[cell] = Letter::None;
    }
  }
}

std::optional<Move> Ctrl_IASos::IntentarCrearSoS(const Board& board, Rng& rng) const {
  int best = 0;
  std::optional<Move> chosen;
  TryEveryMove(board, rng, [&](const Board& trial, Move move) {
    const int lines = static_cast<int>(SosLinesThrough(trial, move.cell).size());
    // Strictly greater, so the first of equal moves stays, and a board with no scoring move gives
    // nullopt.
    if (lines > best) {
      best = lines;
      chosen = move;
    }
  });
  return chosen;
}

std::optional<Move> Ctrl_IASos::IntentarNoRegalarSos(const Board& board, Rng& rng) const {
  int best = kNoneYet;
  std::vector<Move> candidates;
  TryEveryMove(board, rng, [&](const Board& trial, Move move) {
    const int offered = LinesOffered(trial, move.cell);
    // Counts of 2, 1, 1 leave the second and third moves as candidates: a lower count restarts the
    // list, an equal one joins it.
    if (offered < best) {
      best = offered;
      candidates = {move};
    } else if (offered == best) {
      candidates.push_back(move);
    }
  });
  if (best == kNoneYet) return std::nullopt;
  return rng.Pick(candidates);
}

}  // namespace merivalo::sos
