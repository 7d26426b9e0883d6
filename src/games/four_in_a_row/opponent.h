#pragma once

#include <utility>

#include "engine/core/random.h"
#include "games/four_in_a_row/rules.h"

namespace merivalo::four_in_a_row {

// The computer player. A share of its moves that falls with its level is random; the others come
// from a search of three plies. It drops only ordinary discs and expects no others.
class Ctrl_IA4Raya {
 public:
  static constexpr int nivelMin = 1;
  static constexpr int nivelMax = 5;
  static constexpr int kDefaultLevel = 2;
  static constexpr int vH4EnRaya = 1'000'000;
  static constexpr int vHfalta1 = 5'000;
  static constexpr int vHfalta2 = 500;

  struct Movimiento {
    int iColumna = 0;
    Board mResultado;
    int hValor = 0;
  };

  explicit Ctrl_IA4Raya(int level);

  int Level() const { return nivelIA; }
  // The level for the next match.
  int CambiarNivel(int cambio) const;

  // The board must have room.
  Movimiento CalcularMovIa(const Board& mPosicionesEstado, Rng& rng) const;
  // A quicker chooser over the same heuristic, which play does not use: the column whose board is
  // worth most to the computer at once, with its own threats weighed more; the first on a tie. The
  // board must have room.
  static Movimiento CalcularMovIaDirecto(const Board& mPosicionesEstado);
  // Logs, line by line, what a fixed test position is worth with either side to move, and returns
  // both totals, the human's first.
  static std::pair<int, int> DebugHeuristica();

  // What the board is worth to the computer. The threats of `iTurnoJugador` weigh three times as
  // much as the other player's. With `debug` it logs each line's value.
  static int HeuristicaParaEstadoJug2(const Board& board, Player iTurnoJugador, bool debug = false);

 private:
  int nivelIA;
};

}  // namespace merivalo::four_in_a_row
