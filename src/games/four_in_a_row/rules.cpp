/*
 * Holds the rules on a bare board without any view: where a disc lands, which lines can hold a
 * four, what a bomb hits and how a position is judged. The list of lines is built once and shared
 * with the opponent's heuristic. Match plays by the same rules through numbered moves, with
 * ordinary discs alone.
 */
#include "games/four_in_a_row/rules.h"

#include <algorithm>

namespace merivalo::four_in_a_row {
namespace {

std::vector<std::vector<Cell>> MakeLines() {
  std::vector<std::vector<Cell>> lines;
  const auto add = [&lines](Cell cell, int right, int up) {
    std::vector<Cell> line;
    for (; kBoard.Contains(cell); cell = cell + Cell{right, up}) line.push_back(cell);
    // A line of fewer than four cells cannot hold a four, so the short diagonals at the corners
    // are left out.
    if (line.size() >= 4) lines.push_back(std::move(line));
  };
  constexpr int kTop = numPosicionesY - 1;
  constexpr int kDiagonals = numPosicionesX + numPosicionesY - 1;
  for (int column = 0; column < numPosicionesX; ++column) add({column, 0}, 0, 1);
  for (int row = 0; row < numPosicionesY; ++row) add({0, row}, 1, 0);
  // Falling diagonals start up the left edge and go on along the top row; d = kTop is the corner,
  // counted once. The rising ones below start down the left edge and go on along the bottom row.
  for (int d = 0; d < kDiagonals; ++d) add({std::max(d - kTop, 0), std::min(d, kTop)}, 1, -1);
  for (int d = 0; d < kDiagonals; ++d) add({std::max(d - kTop, 0), std::max(kTop - d, 0)}, 1, 1);
  return lines;
}

bool Full(const Board& board) {
  for (int column = 0; column < numPosicionesX; ++column) {
    if (BuscarPosLibreColumna(board, column) >= 0) return false;
  }
  return true;
}

}  // namespace

int BuscarPosLibreColumna(const Board& board, int column) {
  for (int row = 0; row < numPosicionesY; ++row) {
    if (board[{column, row}] == Player::None) return row;
  }
  return -1;
}

const std::vector<std::vector<Cell>>& Lines() {
  static const auto kLines = MakeLines();
  return kLines;
}

Verdict Comprobar4Raya(const Board& board) {
  Verdict verdict;
  bool human = false, computer = false;
  for (const std::vector<Cell>& line : Lines()) {
    Run run;
    for (size_t i = 0; i < line.size(); ++i) {
      if (!run.ReachesFour(board[line[i]])) continue;
      (board[line[i]] == Player::Human ? human : computer) = true;
      // The four ends at i, so its cells are i back to i - 3.
      for (size_t back = 0; back < 4; ++back) verdict.lFichas4Raya.push_back(line[i - back]);
    }
  }
  // Fours of both players at once, which a bomb or a hammer can bring about, make a draw, and so
  // does a full board without a four.
  if (human != computer) {
    verdict.result = human ? Result::HumanWins : Result::ComputerWins;
  } else if (human || Full(board)) {
    verdict.result = Result::Draw;
  }
  return verdict;
}

std::vector<Cell> BlastOf(const Board& board, Cell bomb) {
  const auto [column, row] = bomb;
  // The cell above is left out, because a bomb lands on top of its column. A bomb in the corner
  // {0, 0} can hit only {1, 0}, as the other two cells lie off the board.
  std::vector<Cell> hit{{column, row - 1}, {column - 1, row}, {column + 1, row}};
  std::erase_if(hit,
                [&](Cell cell) { return !kBoard.Contains(cell) || board[cell] == Player::None; });
  return hit;
}

void Match::NewMatch(std::uint64_t /*seed*/) {
  board_ = {};
  to_move_ = Player::Human;
}

std::vector<int> Match::OpenColumns() const {
  std::vector<int> open;
  for (int column = 0; column < numPosicionesX; ++column) {
    if (BuscarPosLibreColumna(board_, column) >= 0) open.push_back(column);
  }
  return open;
}

int Match::LegalMoveCount() const { return Over() ? 0 : static_cast<int>(OpenColumns().size()); }

// The move is an index into the open columns: with column 0 full, move 0 drops into column 1. An
// index out of range throws.
void Match::Apply(int move) {
  const int column = OpenColumns().at(move);
  board_[{column, BuscarPosLibreColumna(board_, column)}] = to_move_;
  to_move_ = Other(to_move_);
}

int Match::Winner() const {
  switch (Comprobar4Raya(board_).result) {
    case Result::HumanWins:
      return 0;
    case Result::ComputerWins:
      return 1;
    // Covers both a draw and a match still going on; Over() tells them apart.
    default:
      return -1;
  }
}

// Discs lie on discs, and the two players' counts differ by no more than one.
std::string Match::Broken() const {
  int humans = 0, computers = 0;
  for (const Cell cell : kBoard.Cells()) {
    const Player disc = board_[cell];
    if (disc == Player::None) continue;
    (disc == Player::Human ? humans : computers)++;
    if (cell.row > 0 && board_[cell + Cell{0, -1}] == Player::None) return "a disc floats";
  }
  // The human opens, so only the human may be one disc ahead.
  return humans == computers || humans == computers + 1 ? "" : "the discs do not alternate";
}

std::string Match::Position() const {
  return CodesOf(board_.Values()) + " to move " + std::to_string(static_cast<int>(to_move_));
}

}  // namespace merivalo::four_in_a_row
