#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/grid.h"
#include "games/common/turn_rules.h"

namespace merivalo::dots_and_boxes {

// Player 1 is the human, player 2 the computer.
enum class Side : std::uint8_t { None, Player1, Player2 };

constexpr Side Other(Side side) { return side == Side::Player1 ? Side::Player2 : Side::Player1; }

// 7 by 7 dots, 36 boxes, unless a board size is stored.
inline constexpr GridShape kStandardDots{7, 7};

// Where a line lies. Row 0 is the lowest. A horizontal line [row][column] joins the dots (row,
// column) and (row, column + 1); a vertical one joins (row, column) and (row + 1, column).
struct LinePlace {
  bool vertical = false;
  Cell place;

  bool operator==(const LinePlace&) const = default;
};

// The lines and boxes of a board of dots. Lines are numbered in the order in which every choice
// scans them: the horizontal rows from the lowest up, each from its left, then the vertical rows
// in the same way. Boxes are cells with row 0 at the bottom.
class Board {
 public:
  explicit Board(GridShape dots = kStandardDots);

  const GridShape& Dots() const { return dots_; }
  GridShape Boxes() const { return {dots_.columns - 1, dots_.rows - 1}; }
  int LineCount() const { return static_cast<int>(drawn_.size()); }
  int BoxCount() const { return Boxes().Count(); }

  LinePlace PlaceOf(int line) const;
  // -1 when there is no such line.
  int LineAt(LinePlace place) const;
  // The two dots that it joins, as (column, row).
  std::array<Cell, 2> DotsOf(int line) const;
  // The one or two boxes that it borders.
  std::vector<Cell> BoxesOf(int line) const;
  // Bottom, right, top, left.
  std::array<int, 4> LinesOf(Cell box) const;

  bool Drawn(int line) const { return drawn_.at(line) != 0; }
  Side Owner(Cell box) const { return owners_[box]; }
  bool Closed(Cell box) const { return owners_[box] != Side::None; }
  int FreeLines(Cell box) const;
  int Score(Side side) const;
  int ClosedCount() const;
  bool Full() const { return ClosedCount() == BoxCount(); }
  std::vector<int> UndrawnLines() const;

  // One of its boxes has this as its only free line.
  bool ClosesBox(int line) const;
  // One of its boxes has exactly two free lines, so drawing it offers that box to the other side.
  bool LetsOpponentClose(int line) const;

  // Draws an undrawn line for `mover`, who takes every box that it completes; returns those.
  std::vector<Cell> Draw(int line, Side mover);
  // Takes a line back, and reopens the boxes that it bordered.
  void Undraw(int line);

  // Boxes as rows of characters, top row first: '.' open, 'A' player 1's, 'B' player 2's. For
  // tests and logs.
  std::string Picture() const;

 private:
  int Horizontals() const { return dots_.rows * (dots_.columns - 1); }

  GridShape dots_;
  std::vector<std::uint8_t> drawn_;
  Grid<Side> owners_;
};

// A board size as stored, "7x7": dots across, the letter x, dots up. None for anything else, or a
// size that cannot be shown.
std::optional<GridShape> ParseBoardSize(std::string_view text);

// A move as a peer would send it: kind 1 is a line, at its place and in its direction.
struct OnlineMsg {
  int tipoMsg = 1;
  int posX = 0;
  int posY = 0;
  bool verticalLine = false;

  static OnlineMsg Of(const Board& board, int line);
  // -1 when the record names no line of `board`.
  int LineOn(const Board& board) const;
};

// A match from outside: player 1 (seat 0) moves first, a move is an undrawn line in scan order,
// and a side that closes a box moves again.
class Match : public TurnRules {
 public:
  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override { return board_.Full(); }
  int Winner() const override;
  std::string Broken() const override;
  std::string Position() const override;
  // The undo keeps the board before each of the human's lines.
  bool KeepTurn() override;
  void UndoTurn() override;
  int MoveLimit() const override { return board_.LineCount(); }

 private:
  Board board_;
  Side to_move_ = Side::Player1;
  std::optional<Board> kept_;
};

}  // namespace merivalo::dots_and_boxes
