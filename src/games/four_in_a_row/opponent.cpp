/*
 * Chooses the computer's column by building the board after each possible move, searching the
 * replies to a fixed depth and valuing the boards reached line by line. Values are seen from the
 * computer's side, so it takes the highest and the human the lowest. Chance decides some whole
 * moves, depending on the level, and also ties, so the same board can get different answers.
 */
#include "games/four_in_a_row/opponent.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"

namespace merivalo::four_in_a_row {
namespace {

using Movimiento = Ctrl_IA4Raya::Movimiento;
using Moves = std::vector<Movimiento>;

// In percent, from level 1.
constexpr std::array aRandomPorNivel{25, 15, 10, 5, 0};
// Plies searched after the computer's own move: the human's reply and the computer's answer to it.
constexpr int kDepth = 2;

// A cell of a line, as the heuristic sees it.
struct Slot {
  Player disc;
  bool on_floor;
  // Empty, and the next disc of its column would land here.
  bool playable;
};
using Slots = std::span<Slot>;

int Sign(Player player) { return player == Player::Computer ? 1 : -1; }

Player FirstFour(Slots line) {
  Run run;
  for (const Slot& slot : line) {
    if (run.ReachesFour(slot.disc)) return slot.disc;
  }
  return Player::None;
}

// Tries the player's disc in each playable slot and counts those that complete a four. Each slot
// is emptied again, so the line comes back unchanged. The line must hold no four yet, which
// LineValue has checked.
int ImmediateThreats(Slots line, Player player) {
  int threats = 0;
  for (Slot& slot : line) {
    if (!slot.playable) continue;
    slot.disc = player;
    threats += FirstFour(line) == player;
    slot.disc = Player::None;
  }
  return threats;
}

// Runs of three or more of the player's discs with at most one playable gap. A second gap ends the
// run without beginning the next.
int ThreeWindows(Slots line, Player player) {
  int windows = 0, length = 0;
  bool has_gap = false;
  for (const Slot& slot : line) {
    const bool takes_gap = slot.playable && !has_gap;
    if (slot.disc == player || takes_gap) {
      has_gap |= takes_gap;
      // Each slot from the third of a run on adds one. Three discs with a playable gap at either
      // end give 2, for the lengths 3 and 4; the second gap then ends the run.
      windows += ++length >= 3;
    } else {
      length = 0;
      has_gap = false;
    }
  }
  return windows;
}

int LineValue(Slots line, Player favoured) {
  // A finished four settles the line at plus or minus 1,000,000, and nothing else in it is
  // counted.
  if (const Player four = FirstFour(line); four != Player::None) {
    return Sign(four) * Ctrl_IA4Raya::vH4EnRaya;
  }
  int value = 0;
  for (const Slot& slot : line) {
    // A disc counts once in each line through it, so cells crossed by more lines are worth more.
    if (slot.disc != Player::None) value += Sign(slot.disc) * (slot.on_floor ? 2 : 1);
  }
  for (const Player player : {Player::Human, Player::Computer}) {
    // Three computer discs followed by a playable gap make one threat and two windows: 5,000 + 2 *
    // 500 = 6,000, or 18,000 when the computer is favoured.
    const int pressure = ImmediateThreats(line, player) * Ctrl_IA4Raya::vHfalta1 +
                         ThreeWindows(line, player) * Ctrl_IA4Raya::vHfalta2;
    value += Sign(player) * (player == favoured ? 3 : 1) * pressure;
  }
  return value;
}

// Gives one move for each column with room, so a move's index need not be its column. Each has its
// own copy of the board, and the search never has to take a disc back. A full board gives an empty
// list.
Moves ObtMovsPosibles(const Board& board, Player player) {
  Moves moves;
  for (int column = 0; column < numPosicionesX; ++column) {
    const int row = BuscarPosLibreColumna(board, column);
    if (row < 0) continue;
    moves.push_back({column, board});
    moves.back().mResultado[{column, row}] = player;
  }
  return moves;
}

// A later move wins a tie 49 times in 100.
const Movimiento& ObtMaxHMov(const Moves& moves, Rng& rng) {
  const Movimiento* best = &moves.front();
  for (const Movimiento& move : std::span(moves).subspan(1)) {
    if (move.hValor > best->hValor || (move.hValor == best->hValor && rng.Range(0, 100) > 50)) {
      best = &move;
    }
  }
  return *best;
}

const Movimiento& ObtMinHMov(const Moves& moves) {
  return *std::ranges::min_element(moves, {}, &Movimiento::hValor);
}

// `side` is to move.
int CalcularHValor(const Board& board, int depth, Player side, Rng& rng) {
  if (depth == 0) return Ctrl_IA4Raya::HeuristicaParaEstadoJug2(board, side);
  Moves replies = ObtMovsPosibles(board, side);
  // A full board without a four is a draw, worth nothing to either side.
  if (replies.empty()) return 0;
  for (const Movimiento& reply : replies) {
    const int value = Ctrl_IA4Raya::HeuristicaParaEstadoJug2(reply.mResultado, side);
    // A reply that wins at once ends the search of this branch. Half the value of a four is
    // enough, because the other lines may pull the total below the full million.
    if (Sign(side) * value >= Ctrl_IA4Raya::vH4EnRaya / 2) return value;
  }
  for (Movimiento& reply : replies) {
    reply.hValor = CalcularHValor(reply.mResultado, depth - 1, Other(side), rng);
  }
  return (side == Player::Computer ? ObtMaxHMov(replies, rng) : ObtMinHMov(replies)).hValor;
}

}  // namespace

Ctrl_IA4Raya::Ctrl_IA4Raya(int level) : nivelIA(std::clamp(level, nivelMin, nivelMax)) {}

int Ctrl_IA4Raya::CambiarNivel(int cambio) const { return Ctrl_IA4Raya(nivelIA + cambio).Level(); }

Movimiento Ctrl_IA4Raya::CalcularMovIa(const Board& mPosicionesEstado, Rng& rng) const {
  Moves moves = ObtMovsPosibles(mPosicionesEstado, Player::Computer);
  // At level 2 the table gives 15, so the numbers 0 to 14 out of 100 lead to a random column. At
  // level 5 it gives 0 and the search decides each time. The clamp in the constructor keeps the
  // index within the table.
  if (aRandomPorNivel[nivelIA - 1] > rng.Range(0, 100)) return rng.Pick(moves);
  for (Movimiento& move : moves) {
    move.hValor = CalcularHValor(move.mResultado, kDepth, Player::Human, rng);
  }
  return ObtMaxHMov(moves, rng);
}

Movimiento Ctrl_IA4Raya::CalcularMovIaDirecto(const Board& mPosicionesEstado) {
  Moves moves = ObtMovsPosibles(mPosicionesEstado, Player::Computer);
  for (Movimiento& move : moves) {
    move.hValor = HeuristicaParaEstadoJug2(move.mResultado, Player::Computer);
  }
  return *std::ranges::max_element(
      moves, [](const Movimiento& a, const Movimiento& b) { return a.hValor < b.hValor; });
}

std::pair<int, int> Ctrl_IA4Raya::DebugHeuristica() {
  // A human three on the floor beside a computer column of two, and a disc of each above.
  Board board;
  for (const int column : {1, 2, 3}) board[{column, 0}] = Player::Human;
  board[{5, 0}] = Player::Computer;
  board[{5, 1}] = Player::Computer;
  board[{2, 1}] = Player::Computer;
  board[{3, 1}] = Player::Human;
  Log("Heuristic of the test position, the human to move:");
  const int human = HeuristicaParaEstadoJug2(board, Player::Human, true);
  Log("Total {}", human);
  Log("Heuristic of the test position, the computer to move:");
  const int computer = HeuristicaParaEstadoJug2(board, Player::Computer, true);
  Log("Total {}", computer);
  return {human, computer};
}

int Ctrl_IA4Raya::HeuristicaParaEstadoJug2(const Board& board, Player iTurnoJugador, bool debug) {
  // Found once for each column, since many lines cross it. A full column gives -1, which is no
  // cell's row, so none of its slots counts as playable.
  std::array<int, numPosicionesX> free_row;
  for (int column = 0; column < numPosicionesX; ++column) {
    free_row[column] = BuscarPosLibreColumna(board, column);
  }
  int total = 0;
  for (const std::vector<Cell>& line : Lines()) {
    std::array<Slot, numPosicionesX> slots;
    std::ranges::transform(line, slots.begin(), [&](Cell cell) {
      return Slot{board[cell], cell.row == 0, cell.row == free_row[cell.column]};
    });
    // A line may be shorter than the array, so only the slots just filled are passed on.
    const int value = LineValue(Slots(slots).first(line.size()), iTurnoJugador);
    if (debug) Log("Line from {},{}: {}", line.front().column, line.front().row, value);
    total += value;
  }
  return total;
}

}  // namespace merivalo::four_in_a_row
