/*
 * Numbers the lines with all horizontal ones first, row by row, then the vertical ones, and
 * derives dots and boxes from that number by arithmetic. Draw gives a box its owner when its
 * fourth line is drawn, and scores are counted from the owners, not stored. Match adds the side to
 * move on top of a Board and takes moves as positions in the list of free lines.
 */
#include "games/dots_and_boxes/rules.h"

#include <algorithm>

#include "games/common/board_size.h"

namespace merivalo::dots_and_boxes {
namespace {

// The least and most dots on a side that the board can show.
constexpr int kMinDots = 3;
constexpr int kMaxDots = 10;

}  // namespace

// A board of 3 by 3 dots has 3 * 2 horizontal and 2 * 3 vertical lines, 12 in all.
Board::Board(GridShape dots)
    : dots_(dots),
      drawn_(static_cast<std::size_t>(dots.rows * (dots.columns - 1) +
                                      (dots.rows - 1) * dots.columns)),
      owners_(Boxes(), Side::None) {}

LinePlace Board::PlaceOf(int line) const {
  if (line < Horizontals()) {
    return {false, {line % (dots_.columns - 1), line / (dots_.columns - 1)}};
  }
  const int vertical = line - Horizontals();
  return {true, {vertical % dots_.columns, vertical / dots_.columns}};
}

int Board::LineAt(LinePlace place) const {
  const auto [column, row] = place.place;
  // The inverse of PlaceOf, with -1 for a place off the board. Without the column checks a place
  // past the end of a row would yield the number of a line in the next row.
  if (column < 0 || row < 0) return -1;
  if (!place.vertical) {
    if (column >= dots_.columns - 1 || row >= dots_.rows) return -1;
    return row * (dots_.columns - 1) + column;
  }
  if (column >= dots_.columns || row >= dots_.rows - 1) return -1;
  return Horizontals() + row * dots_.columns + column;
}

std::array<Cell, 2> Board::DotsOf(int line) const {
  const LinePlace at = PlaceOf(line);
  return {at.place, at.place + (at.vertical ? Cell{0, 1} : Cell{1, 0})};
}

std::vector<Cell> Board::BoxesOf(int line) const {
  const LinePlace at = PlaceOf(line);
  // The box on each side: below and above a horizontal line, left and right of a vertical one.
  const Cell before = at.place + (at.vertical ? Cell{-1, 0} : Cell{0, -1});
  std::vector<Cell> boxes;
  for (const Cell box : {before, at.place}) {
    if (Boxes().Contains(box)) boxes.push_back(box);
  }
  return boxes;
}

std::array<int, 4> Board::LinesOf(Cell box) const {
  // Bottom, right, top, left; the box has the same cell as its lower-left dot.
  return {LineAt({false, box}), LineAt({true, box + Cell{1, 0}}), LineAt({false, box + Cell{0, 1}}),
          LineAt({true, box})};
}

int Board::FreeLines(Cell box) const {
  const std::array<int, 4> lines = LinesOf(box);
  return static_cast<int>(std::ranges::count_if(lines, [this](int line) { return !Drawn(line); }));
}

int Board::Score(Side side) const {
  return static_cast<int>(std::ranges::count(owners_.Values(), side));
}

// Side::None owns the open boxes, so its score is their number.
int Board::ClosedCount() const { return BoxCount() - Score(Side::None); }

std::vector<int> Board::UndrawnLines() const {
  std::vector<int> lines;
  for (int line = 0; line < LineCount(); ++line) {
    if (!Drawn(line)) lines.push_back(line);
  }
  return lines;
}

// Meant for a free line: a drawn one beside a box with one line missing would also give true, so
// callers test Drawn first.
bool Board::ClosesBox(int line) const {
  return std::ranges::any_of(BoxesOf(line), [this](Cell box) { return FreeLines(box) == 1; });
}

bool Board::LetsOpponentClose(int line) const {
  // Drawing one of the last two free lines leaves a single one, which the other side can fill.
  return std::ranges::any_of(BoxesOf(line), [this](Cell box) { return FreeLines(box) == 2; });
}

std::vector<Cell> Board::Draw(int line, Side mover) {
  std::vector<Cell> closed;
  if (Drawn(line)) return closed;
  drawn_.at(line) = 1;
  for (const Cell box : BoxesOf(line)) {
    // The line is already marked as drawn, so a box it completes counts 0 free lines here. The
    // result holds at most two boxes.
    if (!Closed(box) && FreeLines(box) == 0) {
      owners_[box] = mover;
      closed.push_back(box);
    }
  }
  return closed;
}

void Board::Undraw(int line) {
  drawn_.at(line) = 0;
  // A box that lacks a line cannot be closed, so its neighbours on both sides lose their owner.
  for (const Cell box : BoxesOf(line)) owners_[box] = Side::None;
}

std::string Board::Picture() const {
  std::string picture;
  // The top row comes first. With 2 by 2 boxes and only the lower-left one owned by Player1, the
  // result is ".. A.".
  for (int row = Boxes().rows - 1; row >= 0; --row) {
    for (int column = 0; column < Boxes().columns; ++column) {
      const Side owner = Owner({column, row});
      picture += owner == Side::Player1 ? 'A' : owner == Side::Player2 ? 'B' : '.';
    }
    if (row > 0) picture += ' ';
  }
  return picture;
}

std::optional<GridShape> ParseBoardSize(std::string_view text) {
  return merivalo::ParseBoardSize(text, kMinDots, kMaxDots);
}

OnlineMsg OnlineMsg::Of(const Board& board, int line) {
  const LinePlace at = board.PlaceOf(line);
  return {.tipoMsg = 1, .posX = at.place.column, .posY = at.place.row, .verticalLine = at.vertical};
}

int OnlineMsg::LineOn(const Board& board) const {
  if (tipoMsg != 1) return -1;
  return board.LineAt({verticalLine, {posX, posY}});
}

void Match::NewMatch(std::uint64_t /*seed*/) {
  board_ = Board();
  to_move_ = Side::Player1;
}

int Match::LegalMoveCount() const { return static_cast<int>(board_.UndrawnLines().size()); }

void Match::Apply(int move) {
  const int line = board_.UndrawnLines().at(move);
  if (board_.Draw(line, to_move_).empty()) to_move_ = Other(to_move_);
}

// Compares the present scores, so in an unfinished match it names the leader; -1 means level.
int Match::Winner() const {
  const int difference = board_.Score(Side::Player1) - board_.Score(Side::Player2);
  return difference > 0 ? 0 : difference < 0 ? 1 : -1;
}

std::string Match::Broken() const {
  for (const Cell box : board_.Boxes().Cells()) {
    // A box must have an owner exactly when none of its lines is free. An empty result means that
    // this holds for all boxes.
    if (board_.Closed(box) != (board_.FreeLines(box) == 0)) {
      return "box " + std::to_string(box.column) + "," + std::to_string(box.row) +
             (board_.Closed(box) ? " is closed with a free line" : " has no owner");
    }
  }
  return {};
}

std::string Match::Position() const {
  return board_.Picture() + " to move " + std::to_string(static_cast<int>(to_move_));
}

bool Match::KeepTurn() {
  // Only a position with Player1 to move is kept, which is why UndoTurn can set that side without
  // having stored it.
  if (to_move_ != Side::Player1) return false;
  kept_ = board_;
  return true;
}

void Match::UndoTurn() {
  if (!kept_) return;
  board_ = *kept_;
  to_move_ = Side::Player1;
}

}  // namespace merivalo::dots_and_boxes
