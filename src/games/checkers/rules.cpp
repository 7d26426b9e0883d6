/*
 * Holds the rules of the match. MatchState keeps the board, a list of each side's pieces and the
 * points in step: Play changes all three, and EndTurn passes the turn and works out whether the
 * new side must capture or has lost. TargetsOf relies on those results, so they have to be fresh
 * whenever the turn changes. Match drives the same state through numbered moves and refreshes its
 * list of them after each change.
 */
#include "games/checkers/rules.h"

#include <algorithm>

#include "engine/core/board_picture.h"

namespace merivalo::checkers {
namespace {

// The order in which a king looks for captures.
constexpr std::array<Cell, 4> kKingCaptureSteps{{{1, -1}, {-1, 1}, {1, 1}, {-1, -1}}};

constexpr int kHumanRows[] = {5, 6, 7};
constexpr int kComputerRows[] = {0, 1, 2};

// A square off the board reads as a computer piece and so is not free. This keeps steps and
// landings on the board and ends a king's search at the edge.
bool IsFree(const Board& board, Cell cell) { return board.Get(cell, {Side::Computer}).Empty(); }

int Sign(int value) { return (value > 0) - (value < 0); }

int CodeOf(Piece piece) {
  if (piece.Empty()) return 0;
  return static_cast<int>(piece.side) + (piece.king ? 2 : 0);
}

// The inverse of CodeOf: odd codes are human and those above 2 are kings, so 3 is a human king and
// 4 a computer king. Other codes give an empty square.
Piece PieceOf(int code) {
  if (code < 1 || code > 4) return {};
  return {code % 2 == 1 ? Side::Human : Side::Computer, code > 2};
}

}  // namespace

Cell Move::Captured() const {
  // The square just before the landing, which holds for kings too because Captures lands them
  // right behind the piece taken. From (0,7) to (5,2) it gives (4,3).
  return {to.column - Sign(to.column - from.column), to.row - Sign(to.row - from.row)};
}

Board StartingBoard() {
  Board board(kBoard);
  const auto fill = [&board](std::span<const int> rows, Side side) {
    for (const int row : rows) {
      for (int column = 0; column < kBoard.columns; ++column) {
        if (IsPlayingSquare({column, row})) board[{column, row}] = {side};
      }
    }
  };
  fill(kHumanRows, Side::Human);
  fill(kComputerRows, Side::Computer);
  return board;
}

Board Picture(std::string_view rows) {
  const auto read = ReadBoard<Piece>(rows, [](char square) {
    switch (square) {
      case 'o':
        return Piece{Side::Human};
      case 'O':
        return Piece{Side::Human, true};
      case 'x':
        return Piece{Side::Computer};
      case 'X':
        return Piece{Side::Computer, true};
      default:
        return Piece{};
    }
  });
  Board board(kBoard);
  // Squares that the picture does not cover stay empty.
  for (const Cell cell : kBoard.Cells()) board[cell] = read.Get(cell, {});
  return board;
}

std::vector<Cell> SimpleMoves(const Board& board, Cell from) {
  const Piece piece = board.Get(from, {});
  if (piece.Empty()) return {};
  const int forward = Forward(piece.side);
  std::vector<Cell> steps{{1, forward}, {-1, forward}};
  // A king steps one square at a time in all four directions; only its captures reach further.
  if (piece.king) steps.insert(steps.end(), {{1, -forward}, {-1, -forward}});
  std::vector<Cell> targets;
  for (const Cell step : steps) {
    if (IsFree(board, from + step)) targets.push_back(from + step);
  }
  return targets;
}

std::vector<Cell> Captures(const Board& board, Cell from) {
  const Piece piece = board.Get(from, {});
  if (piece.Empty()) return {};
  const Side enemy = Other(piece.side);
  std::vector<Cell> targets;
  if (!piece.king) {
    const int forward = Forward(piece.side);
    for (const Cell step : {Cell{1, forward}, Cell{-1, forward}}) {
      const Cell over = from + step;
      if (board.Get(over, {}).side == enemy && IsFree(board, over + step)) {
        targets.push_back(over + step);
      }
    }
    return targets;
  }
  // Skips the free squares of each diagonal and looks at the first one that is not. Beyond the
  // edge that is an empty Piece, whose side is not the enemy's, so nothing is added.
  for (const Cell step : kKingCaptureSteps) {
    Cell over = from + step;
    while (IsFree(board, over)) over = over + step;
    if (board.Get(over, {}).side == enemy && IsFree(board, over + step)) {
      targets.push_back(over + step);
    }
  }
  return targets;
}

// The men are set out row by row, in the order of kHumanRows and kComputerRows.
MatchState::MatchState() : MatchState(StartingBoard(), Side::Human) {
  // RebuildLists goes column by column, so a stable sort by row leaves the columns in order within
  // each row. The order carries over to LegalMoves, and with it to the computer's ties and random
  // picks.
  for (auto& list : pieces_) std::ranges::stable_sort(list, {}, &Cell::row);
}

MatchState::MatchState(const Board& board, Side to_move) : board_(board), turn_(to_move) {
  RebuildLists();
  for (const Side side : {Side::Human, Side::Computer}) {
    // Pieces missing from one side count as points of the other: with two computer pieces fewer
    // than kMenEach, the human has 2. A side with more than kMenEach gives 0, not a negative
    // count.
    points_[Index(Other(side))] = std::max(0, kMenEach - static_cast<int>(PiecesOf(side).size()));
  }
  ComputeOptions();
}

void MatchState::RebuildLists() {
  for (auto& list : pieces_) list.clear();
  for (int column = 0; column < kBoard.columns; ++column) {
    for (int row = 0; row < kBoard.rows; ++row) {
      const Piece piece = board_[{column, row}];
      if (!piece.Empty()) pieces_[Index(piece.side)].push_back({column, row});
    }
  }
}

// During a sequence only the piece that is jumping has targets. Otherwise must_capture_ holds for
// the whole side: if any piece can capture, plain steps are withheld from all of them.
std::vector<Cell> MatchState::TargetsOf(Cell from) const {
  if (Over() || board_.Get(from, {}).side != turn_) return {};
  if (continuing_) return *continuing_ == from ? Captures(board_, from) : std::vector<Cell>{};
  return must_capture_ ? Captures(board_, from) : SimpleMoves(board_, from);
}

std::vector<Move> MatchState::LegalMoves() const {
  std::vector<Move> moves;
  for (const Cell from : PiecesOf(turn_)) {
    for (const Cell to : TargetsOf(from)) moves.push_back({from, to});
  }
  return moves;
}

// A piece that can be taken in two ways appears twice.
std::vector<Cell> MatchState::Threatened() const {
  std::vector<Cell> pieces;
  for (const Move move : LegalMoves()) {
    if (move.IsCapture()) pieces.push_back(move.Captured());
  }
  return pieces;
}

// Expects a move from LegalMoves and checks nothing. The turn does not change here: the caller
// goes on with the same piece if `continues` is set and calls EndTurn if not.
MoveResult MatchState::Play(Move move) {
  MoveResult result;
  const Piece piece = board_[move.from];
  std::vector<Cell>& own = pieces_[Index(piece.side)];
  // The moved piece goes to the end of its list, so the order of LegalMoves changes as the match
  // goes on.
  std::erase(own, move.from);
  own.push_back(move.to);
  continuing_.reset();
  board_[move.to] = piece;
  board_[move.from] = {};

  if (move.IsCapture()) {
    const Cell captured = move.Captured();
    std::erase(pieces_[Index(Other(piece.side))], captured);
    ++points_[Index(piece.side)];
    // Emptied before the search for a further capture, which would otherwise find the same piece
    // again.
    board_[captured] = {};
    result.captured = captured;
    // The same list decides whether the sequence goes on and where it may go.
    if (!Captures(board_, move.to).empty()) continuing_ = move.to;
  }
  result.continues = continuing_.has_value();
  // After the test above: a man that reaches the far row by a capture is crowned and stops.
  if (!piece.king && (move.to.row == 0 || move.to.row == kBoard.rows - 1)) {
    board_[move.to].king = true;
    result.crowned = true;
  }
  return result;
}

void MatchState::EndTurn() {
  turn_ = Other(turn_);
  continuing_.reset();
  ComputeOptions();
}

// Reads the piece lists and the board for the side in turn_, so all of them have to be set before.
// A side with no pieces left has neither captures nor steps and loses just like a blocked one.
void MatchState::ComputeOptions() {
  must_capture_ = std::ranges::any_of(
      PiecesOf(turn_), [this](Cell cell) { return !Captures(board_, cell).empty(); });
  const bool can_move = must_capture_ || std::ranges::any_of(PiecesOf(turn_), [this](Cell cell) {
                          return !SimpleMoves(board_, cell).empty();
                        });
  winner_ = can_move ? Side::None : Other(turn_);
}

// Records neither the turn nor a sequence in progress. Restore takes the turn to be the human's
// with no sequence under way, so a snapshot is good only for the start of a human turn.
TurnoDamas MatchState::Snapshot() const {
  TurnoDamas snapshot{._casillas = Grid<int>(kBoard),
                      ._userPoints = points_[0],
                      ._botPoints = points_[1],
                      ._puedoComer = must_capture_};
  for (const Cell cell : kBoard.Cells()) snapshot._casillas[cell] = CodeOf(board_[cell]);
  return snapshot;
}

void MatchState::Restore(const TurnoDamas& snapshot) {
  for (const Cell cell : kBoard.Cells()) board_[cell] = PieceOf(snapshot._casillas.Get(cell, 0));
  // The lists come back in column order, which may differ from their order when the snapshot was
  // taken.
  RebuildLists();
  points_ = {snapshot._userPoints, snapshot._botPoints};
  must_capture_ = snapshot._puedoComer;
  turn_ = Side::Human;
  continuing_.reset();
  winner_ = Side::None;
}

// Gives the first broken rule as text, or an empty string when all of them hold.
std::string MatchState::Broken() const {
  for (const Side side : {Side::Human, Side::Computer}) {
    const std::vector<Cell>& list = PiecesOf(side);
    int on_board = 0;
    for (const Cell cell : kBoard.Cells()) {
      if (board_[cell].side != side) continue;
      ++on_board;
      if (!IsPlayingSquare(cell)) return "a piece off the playing squares";
      if (std::ranges::count(list, cell) != 1) return "a piece missing from its list, or doubled";
    }
    // Each piece on the board is in the list exactly once by now, so a longer list must hold
    // something else.
    if (static_cast<int>(list.size()) != on_board) return "a list holds an empty square";
    if (on_board + points_[Index(Other(side))] != kMenEach) return "a piece lost or doubled";
  }
  if (continuing_ && board_.Get(*continuing_, {}).side != turn_) return "a sequence without piece";
  return {};
}

void Match::NewMatch(std::uint64_t /*seed*/) {
  state_ = MatchState();
  moves_ = state_.LegalMoves();
}

int Match::LegalMoveCount() const { return Over() ? 0 : static_cast<int>(moves_.size()); }

void Match::Apply(int move) {
  // `move` is an index into moves_, and at() throws if it is out of range. During a sequence the
  // turn stays, and the new list holds only the further jumps.
  if (!state_.Play(moves_.at(move)).continues) state_.EndTurn();
  moves_ = state_.LegalMoves();
}

// -1 while the match is undecided, 0 for the human and 1 for the computer.
int Match::Winner() const {
  if (!Over()) return -1;
  return state_.Winner() == Side::Human ? 0 : 1;
}

std::string Match::Position() const {
  std::string text;
  for (const Cell cell : kBoard.Cells()) {
    const Piece piece = state_.Squares()[cell];
    text +=
        piece.Empty() ? '.' : "hHcC"[(piece.side == Side::Human ? 0 : 2) + (piece.king ? 1 : 0)];
  }
  text += " turn " + std::to_string(static_cast<int>(state_.Turn()));
  text += " taken " + std::to_string(state_.CapturedBy(Side::Human)) + ' ' +
          std::to_string(state_.CapturedBy(Side::Computer));
  if (const std::optional<Cell> on = state_.Continuing()) {
    text += " continuing " + std::to_string(on->column) + std::to_string(on->row);
  }
  text += " :";
  std::vector<std::string> moves;
  for (const Move move : moves_) {
    // A move from (2,5) to (3,4) reads "2534".
    moves.push_back(std::to_string(move.from.column) + std::to_string(move.from.row) +
                    std::to_string(move.to.column) + std::to_string(move.to.row));
  }
  // Sorted so that the text does not depend on the order of the piece lists, which moves and
  // Restore both change.
  std::ranges::sort(moves);
  for (const std::string& move : moves) text += ' ' + move;
  return text;
}

bool Match::KeepTurn() {
  // Refuses the states that a snapshot cannot bring back: the computer's turn, a sequence in
  // progress and a finished match. An earlier kept_ then stays.
  if (state_.Turn() != Side::Human || state_.Continuing() || Over()) return false;
  kept_ = state_.Snapshot();
  return true;
}

// Does nothing until a turn has been kept. kept_ is not used up, so the same position can be
// restored again.
void Match::UndoTurn() {
  if (!kept_) return;
  state_.Restore(*kept_);
  moves_ = state_.LegalMoves();
}

}  // namespace merivalo::checkers
