/*
 * Chooses the computer's moves, by lot or by weighing positions. For each legal move MovMejor has
 * ObtEstadoDedeGame build a separate grid with the move made, and ValorarEstado adds up the worth
 * of its pieces; the match itself is only read.
 */
#include "games/checkers/opponent.h"

#include "engine/core/log.h"

namespace merivalo::checkers {
namespace {

// Both kings are at least 11 and both men below it, which ValorarEstado uses to tell a king of
// either side.
constexpr int kHumanMan = 1, kHumanKing = 11, kComputerMan = 2, kComputerKing = 22;
// Lower than a real score, so the first move weighed is taken.
constexpr int kWorst = -999'999'999;
// Out of 100: a tie takes the later move above this.
constexpr int kTieDraw = 50;

int ValueOf(Piece piece) {
  if (piece.Empty()) return 0;
  if (piece.side == Side::Human) return piece.king ? kHumanKing : kHumanMan;
  return piece.king ? kComputerKing : kComputerMan;
}

bool OnSideColumn(Cell cell) { return cell.column == 0 || cell.column == kBoard.columns - 1; }

}  // namespace

EstadoDamas::EstadoDamas(const Board& board) : mEstado(kBoard) {
  for (const Cell cell : kBoard.Cells()) mEstado[cell] = ValueOf(board.Get(cell, {}));
}

EstadoDamas EstadoDamas::ObtEstadoDedeGame(const Board& board, Move move) {
  EstadoDamas after(board);
  Grid<int>& squares = after.mEstado;
  squares[move.to] = squares[move.from];
  squares[move.from] = 0;
  if (move.to.row == 0 || move.to.row == kBoard.rows - 1) squares[move.to] = kComputerKing;
  if (move.IsCapture()) {
    const Cell step{move.to.column > move.from.column ? 1 : -1,
                    move.to.row > move.from.row ? 1 : -1};
    // A king may jump from afar, so each square between is cleared; apart from the captured piece
    // they are empty already.
    for (Cell between = move.from + step; between != move.to; between = between + step) {
      squares[between] = 0;
    }
  }
  return after;
}

bool EstadoDamas::CasillaProtegida(Cell cell) const {
  if (OnSideColumn(cell)) return true;
  const int behind = IsHuman(At(cell)) ? 1 : -1;
  for (const int side : {1, -1}) {
    const Cell back{cell.column + side, cell.row + behind};
    if (kBoard.Contains(back) && At(back) == 0) return false;
  }
  return true;
}

bool EstadoDamas::SePuedeComer(Cell cell) const {
  if (CasillaProtegida(cell)) return false;
  const int value = At(cell);
  const int ahead = IsHuman(value) ? -1 : 1;
  for (const int side : {1, -1}) {
    const Cell front{cell.column + side, cell.row + ahead};
    if (kBoard.Contains(front) && At(front) != 0 && At(front) != value) return true;
  }
  return false;
}

int EstadoDamas::ValorarEstado() const {
  int score = 0;
  for (const Cell cell : kBoard.Cells()) {
    const int value = At(cell);
    if (value == 0) continue;
    const bool human = IsHuman(value);
    if (!human && SePuedeComer(cell)) {
      // A flat value in place of the piece's worth: a king that would count 16 or more counts -10,
      // the same as a man.
      score += hSePuedeComer;
      continue;
    }
    // A side column also counts as protected, so a man there is worth 1 + 4 + 3 = 8, and a king
    // 23.
    const int worth = hFicha + (OnSideColumn(cell) ? hEsquina : 0) +
                      (value >= kHumanKing ? hReyna : 0) +
                      (CasillaProtegida(cell) ? hProtegida : 0);
    score += human ? -worth : worth;
  }
  return score;
}

Move Ctrl_IaDamas::Movimiento(const MatchState& state, Rng& rng) const {
  const bool at_random =
      nivelIA == 1 || (nivelIA == 2 && rng.Range(0, 100) < kRandomPercentOfLevel2);
  return at_random ? MovAleatorio(state, rng) : MovMejor(state, rng);
}

Cell Ctrl_IaDamas::MovSeguirComiendo(const std::vector<Cell>& targets, Rng& rng) {
  return rng.Pick(targets);
}

// Draws a target for each piece first, then one of the pieces. With one piece of one target and
// another of two, the single target has a chance of 1/2 and the other two 1/4 each.
Move Ctrl_IaDamas::MovAleatorio(const MatchState& state, Rng& rng) {
  std::vector<Move> noted;
  for (const Cell from : state.PiecesOf(state.Turn())) {
    const std::vector<Cell> targets = state.TargetsOf(from);
    if (!targets.empty()) noted.push_back({from, rng.Pick(targets)});
  }
  return rng.Pick(noted);
}

Move Ctrl_IaDamas::MovMejor(const MatchState& state, Rng& rng) {
  int best = kWorst;
  Move chosen{};
  for (const Move move : state.LegalMoves()) {
    const int score = EstadoDamas::ObtEstadoDedeGame(state.Squares(), move).ValorarEstado();
    // Of three equal best moves, the last is chosen about 49 times in 100, the second 25 and the
    // first 26.
    if (score > best || (score == best && rng.Range(0, 100) > kTieDraw)) {
      best = score;
      chosen = move;
    }
  }
  Log("Damas: ({},{}) -> ({},{}), {}", chosen.from.column, chosen.from.row, chosen.to.column,
      chosen.to.row, best);
  return chosen;
}

}  // namespace merivalo::checkers
