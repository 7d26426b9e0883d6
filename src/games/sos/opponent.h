#pragma once

#include <optional>

#include "engine/core/random.h"
#include "games/sos/rules.h"

namespace merivalo::sos {

// A letter on a cell.
struct Move {
  Cell cell;
  Letter letter = Letter::S;

  bool operator==(const Move&) const = default;
};

// The computer's side, from level 0 (always at random) to 10. Two percentages set its strength: how
// often it plays at random, and how often its searches overlook a cell. It also picks the cell of
// the move that is made for a human whose time has run out.
class Ctrl_IASos {
 public:
  static constexpr int kMaxLevel = 10;

  explicit Ctrl_IASos(int level);

  int Level() const { return nivelIA; }
  float ProbRandom() const { return probRandom; }
  float ProbError() const { return probError; }

  // The computer's move; none on a full board.
  std::optional<Move> Choose(const Board& board, Rng& rng) const;
  // A random empty cell, and the letter the computer would write there: S from 51 of 100 draws.
  std::optional<Move> MovimientoAzar(const Board& board, Rng& rng) const;
  // The move that completes the most lines, if any does, among the cells that are not overlooked.
  std::optional<Move> IntentarCrearSoS(const Board& board, Rng& rng) const;
  // Among the cells that are not overlooked, a move that leaves the fewest lines for the other side
  // to complete, picked at random among equals; none when every cell was overlooked.
  std::optional<Move> IntentarNoRegalarSos(const Board& board, Rng& rng) const;

 private:
  // A fresh draw from 0 to 99; a cell counts when the overlook percentage is below it.
  bool Seen(Rng& rng) const { return probError < static_cast<float>(rng.Range(0, 100)); }
  // Writes each letter on each empty cell that is not overlooked, in reading order, on a copy of
  // `board`, and hands `weigh` that copy with the move. Every cell takes a draw, also a full one.
  template <typename Weigh>
  void TryEveryMove(const Board& board, Rng& rng, Weigh weigh) const;

  int nivelIA;
  float probRandom;
  float probError;
};

}  // namespace merivalo::sos
