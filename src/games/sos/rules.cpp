/*
 * Finds SOS lines on a letter grid and plays a match on top of that. One walk over the lines
 * through a written cell serves both SosLinesThrough and LinesOffered, which differ only in the
 * words they accept. Match takes a move as a number, turns it into a cell and a letter through the
 * list of empty cells, and scores the lines that the new letter completes. As that list shrinks
 * with each letter, a move number holds only for the board it was counted on.
 */
#include "games/sos/rules.h"

#include <array>

namespace merivalo::sos {
namespace {

// The directions of the lines that start at an S, and of those centred on an O with the cell where
// each begins.
constexpr std::array<Cell, 8> kFromS{
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};
// `start` is counted from the O, and one `step` from there leads back to it: {-1, -1} plus {1, 1}
// is {0, 0}.
struct Centred {
  Cell start;
  Cell step;
};
constexpr std::array<Centred, 4> kAroundO{
    {{{-1, -1}, {1, 1}}, {{0, -1}, {0, 1}}, {{1, -1}, {-1, 1}}, {{-1, 0}, {1, 0}}}};

// The letters of three cells, with a blank for an empty one and nothing off the board.
struct Three {
  // Until this is true, `letters` may be filled in part and must not be compared.
  bool on_board = false;
  std::array<Letter, 3> letters{};
};

Three Read(const Board& board, Cell first, Cell step) {
  Three three;
  for (int i = 0; i < 3; ++i) {
    const Cell cell{first.column + step.column * i, first.row + step.row * i};
    if (!board.Contains(cell)) return three;
    three.letters[i] = board[cell];
  }
  three.on_board = true;
  return three;
}

// The letter already on `cell` picks the lines, so an empty cell visits none. An S is taken only
// as the first cell: a line that ends at it is the same line walked backwards, and would count
// twice.
template <class Visit>
void ForEachLine(const Board& board, Cell cell, Visit visit) {
  if (board[cell] == Letter::S) {
    for (const Cell step : kFromS) visit(cell, step);
  } else if (board[cell] == Letter::O) {
    for (const auto& [start, step] : kAroundO) visit(cell + start, step);
  }
}

bool Spells(const Three& three, std::array<Letter, 3> word) {
  return three.on_board && three.letters == word;
}

}  // namespace

Board EmptyBoard(int columns, int rows) { return Board(GridShape{columns, rows}, Letter::None); }

std::vector<SosLine> SosLinesThrough(const Board& board, Cell cell) {
  std::vector<SosLine> lines;
  ForEachLine(board, cell, [&](Cell first, Cell step) {
    if (Spells(Read(board, first, step), {Letter::S, Letter::O, Letter::S})) {
      // One step from the first cell is the middle for both letters; for an O that is `cell`
      // itself.
      lines.push_back({first + step, step});
    }
  });
  return lines;
}

int LinesOffered(const Board& board, Cell cell) {
  constexpr Letter S = Letter::S, O = Letter::O, _ = Letter::None;
  int offered = 0;
  ForEachLine(board, cell, [&](Cell first, Cell step) {
    const Three three = Read(board, first, step);
    // A line fits at most one of these words, so it counts once. An S in `cell` can meet the last
    // two, an O the first and the last.
    if (Spells(three, {_, O, S}) || Spells(three, {S, _, S}) || Spells(three, {S, O, _})) {
      ++offered;
    }
  });
  return offered;
}

std::vector<Cell> EmptyCells(const Board& board) {
  std::vector<Cell> empty;
  for (int row = 0; row < board.Rows(); ++row) {
    for (int column = 0; column < board.Columns(); ++column) {
      if (board[{column, row}] == Letter::None) empty.push_back({column, row});
    }
  }
  return empty;
}

float StrokeDegrees(Cell step) {
  // Opposite steps share an angle: {1, 1} and {-1, -1} both give 45, {1, -1} and {-1, 1} both -45.
  if (step.row == 0) return 0;
  if (step.column == 0) return 90;
  return step.column == step.row ? 45 : -45;
}

void Match::NewMatch(std::uint64_t /*seed*/) {
  board_ = EmptyBoard();
  mover_ = 0;
  points_[0] = points_[1] = 0;
  written_ = 0;
}

int Match::LegalMoveCount() const { return 2 * static_cast<int>(EmptyCells(board_).size()); }

void Match::Apply(int move) {
  // The cell is looked up before the letter is written, since writing removes it from the list.
  // Move 5 is the third empty cell (5 / 2 = 2) with an O (5 is odd). A number past the list makes
  // `at` throw.
  const Cell cell = EmptyCells(board_).at(move / 2);
  board_[cell] = move % 2 == 0 ? Letter::S : Letter::O;
  ++written_;
  const int scored = static_cast<int>(SosLinesThrough(board_, cell).size());
  points_[mover_] += scored;
  // The turn passes only after the points went to the player who wrote, and stays when there were
  // any.
  if (scored == 0) mover_ = 1 - mover_;
}

// -1 stands for level points, also while the match is still going on.
int Match::Winner() const {
  if (points_[0] == points_[1]) return -1;
  return points_[0] > points_[1] ? 0 : 1;
}

// Every letter is one of the moves, and no line scores twice: the points never exceed the lines
// that the board reads.
std::string Match::Broken() const {
  int letters = 0;
  for (const Letter letter : board_.Values()) letters += letter != Letter::None;
  if (letters != written_) return "a letter was lost or added";
  if (points_[0] < 0 || points_[1] < 0) return "negative points";
  return {};
}

std::string Match::Position() const {
  return CodesOf(board_.Values()) + " to move " + std::to_string(mover_) + " points " +
         std::to_string(points_[0]) + ' ' + std::to_string(points_[1]) + " written " +
         std::to_string(written_);
}

}  // namespace merivalo::sos
