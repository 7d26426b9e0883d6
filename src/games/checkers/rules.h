#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/grid.h"
#include "games/common/turn_rules.h"

namespace merivalo::checkers {

// The human plays from the bottom rows towards row 0, the computer from the top towards row 7.
enum class Side { None = 0, Human = 1, Computer = 2 };

constexpr Side Other(Side side) { return side == Side::Human ? Side::Computer : Side::Human; }
// The row step of a man of `side`.
constexpr int Forward(Side side) { return side == Side::Human ? -1 : 1; }

struct Piece {
  Side side = Side::None;
  bool king = false;

  constexpr bool Empty() const { return side == Side::None; }
  constexpr bool operator==(const Piece&) const = default;
};

inline constexpr GridShape kBoard{8, 8};
inline constexpr int kMenEach = 12;
using Board = Grid<Piece>;

// Pieces stand on the squares whose column and row add up to an even number, so the top left one
// is a playing square.
constexpr bool IsPlayingSquare(Cell cell) { return (cell.column + cell.row) % 2 == 0; }

struct Move {
  Cell from;
  Cell to;

  // A jump: it spans more than one column.
  bool IsCapture() const { return std::abs(to.column - from.column) > 1; }
  // The square just before `to` on the line from `from`.
  Cell Captured() const;
  bool operator==(const Move&) const = default;
};

// The twelve men of each side on their first three rows.
Board StartingBoard();
// A board drawn as eight rows of text, the top one (row 0) first: o and O are the human's man and
// king, x and X the computer's, and any other character an empty square.
Board Picture(std::string_view rows);

// One square on, in this order: right and left forward, then, for a king, right and left back.
std::vector<Cell> SimpleMoves(const Board& board, Cell from);
// The squares that the piece on `from` can jump to. A man jumps forward over a neighbour; a king
// looks along each diagonal, past empty squares, for the first piece: when it is the other side's
// and the square right behind it is empty, that square is the one target in that direction.
std::vector<Cell> Captures(const Board& board, Cell from);

// What a move did, for the view.
struct MoveResult {
  std::optional<Cell> captured;
  bool crowned = false;
  // The piece has to capture again, and its turn goes on.
  bool continues = false;
};

// A position as the undo keeps it: the pieces, the captured counts and whether the human had to
// capture. Codes: 0 empty, 1 human man, 2 computer man, 3 human king, 4 computer king.
struct TurnoDamas {
  Grid<int> _casillas;
  int _userPoints = 0;
  int _botPoints = 0;
  bool _puedoComer = false;
};

// A match in progress: the board, each side's list of pieces (whose order decides the computer's
// ties), whose turn it is and a capture sequence under way. A turn is Play, as long as it
// continues, and then EndTurn.
class MatchState {
 public:
  MatchState();
  // `board` with `to_move` to move, its options computed. The lists go column by column, rows
  // ascending.
  MatchState(const Board& board, Side to_move);

  const Board& Squares() const { return board_; }
  const std::vector<Cell>& PiecesOf(Side side) const { return pieces_[Index(side)]; }
  Side Turn() const { return turn_; }
  // The side to move has a capture, and so may only capture.
  bool MustCapture() const { return must_capture_; }
  // The piece that has captured and must capture again.
  std::optional<Cell> Continuing() const { return continuing_; }
  // Pieces that `side` has taken.
  int CapturedBy(Side side) const { return points_[Index(side)]; }
  bool Over() const { return winner_ != Side::None; }
  Side Winner() const { return winner_; }

  // Where the piece on `from` may go now: the captures of the piece in a sequence, any piece's
  // captures when capturing is compulsory, and otherwise its steps.
  std::vector<Cell> TargetsOf(Cell from) const;
  // Piece by piece in list order, each with its targets in order.
  std::vector<Move> LegalMoves() const;
  // The pieces that the side to move may take now.
  std::vector<Cell> Threatened() const;

  // Moves a piece of the side to move to one of its targets; the caller checks that it is one.
  MoveResult Play(Move move);
  // The other side's turn: its options, and the end when it has none.
  void EndTurn();

  TurnoDamas Snapshot() const;
  // The human's turn in the snapshot's position.
  void Restore(const TurnoDamas& snapshot);

  // What breaks the invariant: lists and board disagree, a piece off the playing squares, or
  // counts that do not add up. Empty when all is well.
  std::string Broken() const;

 private:
  static int Index(Side side) { return side == Side::Human ? 0 : 1; }
  void RebuildLists();
  void ComputeOptions();

  Board board_;
  std::array<std::vector<Cell>, 2> pieces_;
  std::array<int, 2> points_{};
  Side turn_ = Side::Human;
  bool must_capture_ = false;
  std::optional<Cell> continuing_;
  Side winner_ = Side::None;
};

// A match from outside: the human (seat 0) moves first, and a move is one step or one jump of the
// side to move, so a sequence of captures takes several.
//
// The rules have no draw, and two kings that keep apart can move for ever, so a match need not end.
// Random play ends them all the same, since every capture is compulsory: the longest of 100 000
// random matches took 159 moves, and the limit below is a bound of random play, not of the rules.
class Match : public TurnRules {
 public:
  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override { return state_.Over(); }
  int Winner() const override;
  std::string Broken() const override { return state_.Broken(); }
  int MoveLimit() const override { return 1'000; }
  std::string Position() const override;
  // The undo keeps the position when the human's turn begins.
  bool KeepTurn() override;
  void UndoTurn() override;

  const MatchState& State() const { return state_; }

 private:
  MatchState state_;
  std::vector<Move> moves_;
  std::optional<TurnoDamas> kept_;
};

}  // namespace merivalo::checkers
