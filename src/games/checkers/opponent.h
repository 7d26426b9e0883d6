#pragma once

#include <vector>

#include "engine/core/random.h"
#include "games/checkers/rules.h"

namespace merivalo::checkers {

// The position one move ahead, as the computer weighs it: 0 empty, 1 a human man, 11 a human
// king, 2 a computer man, 22 a computer king.
class EstadoDamas {
 public:
  static constexpr int hFicha = 1;
  static constexpr int hEsquina = 4;
  static constexpr int hReyna = 15;
  static constexpr int hProtegida = 3;
  static constexpr int hSePuedeComer = -10;

  explicit EstadoDamas(const Board& board);
  // After the computer's `move`, one step only: a capture that would follow is not looked at.
  static EstadoDamas ObtEstadoDedeGame(const Board& board, Move move);

  // The computer's pieces count for it and the human's against it.
  int ValorarEstado() const;
  // On a side column, or with both squares behind it off the board or taken by any piece.
  bool CasillaProtegida(Cell cell) const;
  // Only the computer's pieces are ever scored as capturable: one that is not protected and has
  // in front of it any piece other than its own kind, its own side's included.
  bool SePuedeComer(Cell cell) const;

  int At(Cell cell) const { return mEstado.Get(cell, 0); }

 private:
  static bool IsHuman(int value) { return value == 1 || value == 11; }

  Grid<int> mEstado;
};

// The computer's choice of move. Level 1 plays at random, level 2 at random three times in ten,
// and any other level takes the move that leaves the best position one move ahead.
class Ctrl_IaDamas {
 public:
  static constexpr int kDefaultLevel = 1;
  static constexpr int kRandomPercentOfLevel2 = 30;

  int nivelIA = kDefaultLevel;

  // The side to move in `state` is the computer's, and it has a move.
  Move Movimiento(const MatchState& state, Rng& rng) const;
  // Goes on with a capture sequence: any of the targets, all alike.
  static Cell MovSeguirComiendo(const std::vector<Cell>& targets, Rng& rng);

  // Each piece that can act is equally likely, whatever its number of targets.
  static Move MovAleatorio(const MatchState& state, Rng& rng);
  // The best score one move ahead. A later move of equal score replaces the one chosen with a
  // chance of 49 in 100, so later ones are favoured.
  static Move MovMejor(const MatchState& state, Rng& rng);
};

}  // namespace merivalo::checkers
