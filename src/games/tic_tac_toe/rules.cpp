/*
 * Works everything out from the nine marks. A match stores only the board and whose move it is, so
 * Over and Winner scan the lines afresh on each call and cannot disagree with the board.
 */
#include "games/tic_tac_toe/rules.h"

#include <algorithm>

namespace merivalo::tic_tac_toe {
namespace {

auto CountIn(const Board& board, Triple line, Mark mark) {
  return std::ranges::count_if(line, [&](int cell) { return board[cell] == mark; });
}

}  // namespace

std::optional<Ending> EndingOf(const Board& board) {
  for (const Triple& line : kLines) {
    const Mark mark = board[line[0]];
    if (mark != Mark::Empty && CountIn(board, line, mark) == 3) return Ending{mark, line};
  }
  // The lines come first, so a ninth mark that completes one is a win and not a draw.
  if (EmptyCells(board).empty()) return Ending{};
  return std::nullopt;
}

std::vector<int> EmptyCells(const Board& board) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (board[cell] == Mark::Empty) cells.push_back(cell);
  }
  return cells;
}

std::optional<int> CompletingCell(const Board& board, Mark mark) {
  for (const Triple& line : kLines) {
    // Two marks alone are not enough: for O, O, X the inner loop finds no empty cell, and the
    // search goes on to the next line.
    if (CountIn(board, line, mark) != 2) continue;
    for (const int cell : line) {
      if (board[cell] == Mark::Empty) return cell;
    }
  }
  return std::nullopt;
}

void Match::NewMatch(std::uint64_t /*seed*/) {
  board_ = {};
  to_move_ = Mark::Human;
}

int Match::LegalMoveCount() const {
  return Over() ? 0 : static_cast<int>(EmptyCells(board_).size());
}

void Match::Apply(int move) {
  // The move counts among the empty cells: with cells 0 and 4 taken, move 3 is cell 5. A move out
  // of range makes at() throw.
  board_[EmptyCells(board_).at(move)] = to_move_;
  to_move_ = to_move_ == Mark::Human ? Mark::Bot : Mark::Human;
}

int Match::Winner() const {
  const auto ending = EndingOf(board_);
  if (!ending || ending->winner == Mark::Empty) return -1;
  return ending->winner == Mark::Human ? 0 : 1;
}

std::string Match::Broken() const {
  const auto count = [this](Mark mark) { return std::ranges::count(board_, mark); };
  const auto humans = count(Mark::Human), bots = count(Mark::Bot);
  return humans == bots || humans == bots + 1 ? "" : "the marks do not alternate";
}

std::string Match::Position() const {
  return CodesOf(board_, [](Mark mark) { return static_cast<int>(mark) + 1; }) + " to move " +
         std::to_string(static_cast<int>(to_move_));
}

}  // namespace merivalo::tic_tac_toe
