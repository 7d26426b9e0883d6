/*
 * Turns the game's board into a plain tile array and searches it to a fixed depth for Black's best
 * move. AlphaBeta takes the two sides in turn: it plays the generated moves one by one on its own
 * board_, recurses and takes them back, and at depth 0 Evaluate scores the tiles. One board_
 * serves the whole tree, so a call must leave it as it found it. Of moves that score alike the
 * first generated is kept, so the order of tiles and rays is part of the result.
 */
#include "games/chess/opponent.h"

#include <cmath>

namespace merivalo::chess {
namespace {

using Table = std::array<std::array<int, tam>, tam>;

// The widely published piece-square tables for White, row 0 being the rank on which White
// promotes; the king's is the one for the middle game.
constexpr Table kPawn{{{0, 0, 0, 0, 0, 0, 0, 0},
                       {50, 50, 50, 50, 50, 50, 50, 50},
                       {10, 10, 20, 30, 30, 20, 10, 10},
                       {5, 5, 10, 25, 25, 10, 5, 5},
                       {0, 0, 0, 20, 20, 0, 0, 0},
                       {5, -5, -10, 0, 0, -10, -5, 5},
                       {5, 10, 10, -20, -20, 10, 10, 5},
                       {0, 0, 0, 0, 0, 0, 0, 0}}};
constexpr Table kKnight{{{-50, -40, -30, -30, -30, -30, -40, -50},
                         {-40, -20, 0, 0, 0, 0, -20, -40},
                         {-30, 0, 10, 15, 15, 10, 0, -30},
                         {-30, 5, 15, 20, 20, 15, 5, -30},
                         {-30, 0, 15, 20, 20, 15, 0, -30},
                         {-30, 5, 10, 15, 15, 10, 5, -30},
                         {-40, -20, 0, 5, 5, 0, -20, -40},
                         {-50, -40, -30, -30, -30, -30, -40, -50}}};
constexpr Table kBishop{{{-20, -10, -10, -10, -10, -10, -10, -20},
                         {-10, 0, 0, 0, 0, 0, 0, -10},
                         {-10, 0, 5, 10, 10, 5, 0, -10},
                         {-10, 5, 5, 10, 10, 5, 5, -10},
                         {-10, 0, 10, 10, 10, 10, 0, -10},
                         {-10, 10, 10, 10, 10, 10, 10, -10},
                         {-10, 5, 0, 0, 0, 0, 5, -10},
                         {-20, -10, -10, -10, -10, -10, -10, -20}}};
constexpr Table kRook{{{0, 0, 0, 0, 0, 0, 0, 0},
                       {5, 10, 10, 10, 10, 10, 10, 5},
                       {-5, 0, 0, 0, 0, 0, 0, -5},
                       {-5, 0, 0, 0, 0, 0, 0, -5},
                       {-5, 0, 0, 0, 0, 0, 0, -5},
                       {-5, 0, 0, 0, 0, 0, 0, -5},
                       {-5, 0, 0, 0, 0, 0, 0, -5},
                       {0, 0, 0, 5, 5, 0, 0, 0}}};
constexpr Table kQueen{{{-20, -10, -10, -5, -5, -10, -10, -20},
                        {-10, 0, 0, 0, 0, 0, 0, -10},
                        {-10, 0, 5, 5, 5, 5, 0, -10},
                        {-5, 0, 5, 5, 5, 5, 0, -5},
                        {0, 0, 5, 5, 5, 5, 0, -5},
                        {-10, 5, 5, 5, 5, 5, 0, -10},
                        {-10, 0, 5, 0, 0, 0, 0, -10},
                        {-20, -10, -10, -5, -5, -10, -10, -20}}};
constexpr Table kKing{{{-30, -40, -40, -50, -50, -40, -40, -30},
                       {-30, -40, -40, -50, -50, -40, -40, -30},
                       {-30, -40, -40, -50, -50, -40, -40, -30},
                       {-30, -40, -40, -50, -50, -40, -40, -30},
                       {-20, -30, -30, -40, -40, -30, -30, -20},
                       {-10, -20, -20, -20, -20, -20, -20, -10},
                       {20, 20, 0, 0, 0, 0, 20, 20},
                       {20, 30, 10, 0, 0, 10, 30, 20}}};

// The bounds of the root call. Losing Black's king costs 1,000,000 * 100 = 100,000,000, the size
// of kAlpha, so when every move loses the king it can happen that none rises above kAlpha and the
// placeholder is returned. kBeta lies above any value Evaluate reaches and still fits an int.
constexpr int kAlpha = EngineMove::kNoScore, kBeta = 1'000'000'000;
// How often a search looks for a request to stop.
constexpr std::int64_t kStopCheck = 1024;

// The order of these offsets is the order of the moves, and the search keeps the first of equals:
// shuffling them can change the move the computer plays.
constexpr std::array<Cell, 4> kRookRays{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
constexpr std::array<Cell, 4> kBishopRays{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
constexpr std::array<Cell, 8> kKnightJumps{
    {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, -2}, {1, 2}, {-1, 2}, {-1, -2}}};

int Index(Cell cell) { return kBoard.IndexOf(cell); }

PieceType TypeOf(Ficha ficha) {
  switch (ficha) {
    case Ficha::peon:
      return PieceType::PAWN;
    case Ficha::caballo:
      return PieceType::KNIGHT;
    case Ficha::torre:
      return PieceType::ROOK;
    case Ficha::alfil:
      return PieceType::BISHOP;
    case Ficha::reina:
      return PieceType::QUEEN;
    case Ficha::rey:
      return PieceType::KING;
  }
  return PieceType::UNKNOWN;
}

// Tile indices rather than cells: 0 to 63 fit a signed byte, so a full list of 320 steps takes 640
// bytes in each level of the recursion.
struct Step {
  std::int8_t from, to;
};

// The moves of one side, as the generators give them. No position has more than a few hundred.
class MoveList {
 public:
  void Add(Cell from, Cell to) {
    // A step beyond the array's end is dropped without a word rather than written past it.
    if (size_ < static_cast<int>(moves_.size())) moves_[size_++] = {Narrow(from), Narrow(to)};
  }
  const Step* begin() const { return moves_.data(); }
  const Step* end() const { return moves_.data() + size_; }

 private:
  static std::int8_t Narrow(Cell cell) { return static_cast<std::int8_t>(Index(cell)); }

  std::array<Step, 320> moves_{};
  int size_ = 0;
};

class MoveFactory {
 public:
  // Keeps references only, so the board and the list must outlive the factory.
  MoveFactory(const EngineBoard& board, MoveList& moves) : board_(board), moves_(moves) {}

  void GetMoves(Cell position) {
    // The helpers below read position_ and piece_, so both are set before any of them runs.
    position_ = position;
    piece_ = board_[Index(position)];
    switch (piece_.Type) {
      case PieceType::PAWN:
        return Pawn();
      case PieceType::ROOK:
        return Rays(kRookRays);
      case PieceType::KNIGHT:
        for (const Cell jump : kKnightJumps) CheckAndStore(position_ + jump);
        return;
      case PieceType::BISHOP:
        return Rays(kBishopRays);
      case PieceType::QUEEN:
        Rays(kBishopRays);
        return Rays(kRookRays);
      case PieceType::KING:
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0) CheckAndStore(position_ + Cell{dx, dy});
          }
        }
        return;
      case PieceType::UNKNOWN:
        return;
    }
  }

 private:
  const EnginePiece* At(Cell cell) const {
    return kBoard.Contains(cell) ? &board_[Index(cell)] : nullptr;
  }
  // At gives null off the board and this does not test for it: callers check kBoard.Contains
  // first, and Enemy carries the same condition.
  bool Empty(Cell cell) const { return At(cell)->Type == PieceType::UNKNOWN; }
  bool Enemy(Cell cell) const { return !Empty(cell) && At(cell)->Player != piece_.Player; }

  // On the board, and empty or held by the other side.
  bool CheckAndStore(Cell to) {
    if (!kBoard.Contains(to) || !(Empty(to) || Enemy(to))) return false;
    moves_.Add(position_, to);
    return true;
  }

  // It never reaches the row where it would promote.
  void Pawn() {
    const int forward = piece_.Player == PlayerColor::WHITE ? -1 : 1;
    const int last_row = forward > 0 ? tam - 1 : 0;
    // A pawn that has not moved may go two squares. The loop breaks at the first obstacle, so a
    // blocked first square also rules out the second and the pawn cannot jump.
    const int steps = piece_.HasMoved ? 1 : 2;
    for (int step = 1; step <= steps; ++step) {
      const Cell to = position_ + Cell{0, forward * step};
      if (!kBoard.Contains(to) || to.row == last_row || !Empty(to)) break;
      moves_.Add(position_, to);
    }
    for (const int side : {-1, 1}) {
      const Cell to = position_ + Cell{side, forward};
      if (kBoard.Contains(to) && to.row != last_row && Enemy(to)) moves_.Add(position_, to);
    }
  }

  void Rays(const std::array<Cell, 4>& rays) {
    for (const Cell ray : rays) {
      Cell to = position_;
      for (int step = 0; step < tam; ++step) {
        to = to + ray;
        if (!kBoard.Contains(to)) break;
        // The first piece met ends the ray. An enemy's square is still added as a capture, an own
        // piece's is not.
        if (!Empty(to)) {
          if (Enemy(to)) moves_.Add(position_, to);
          break;
        }
        moves_.Add(position_, to);
      }
    }
  }

  const EngineBoard& board_;
  MoveList& moves_;
  Cell position_;
  EnginePiece piece_;
};

// A side's moves, piece by piece in board-scan order.
void GetMoves(const EngineBoard& board, PlayerColor colour, MoveList& moves) {
  MoveFactory factory(board, moves);
  for (int index = 0; index < tam * tam; ++index) {
    const EnginePiece& piece = board[index];
    if (piece.Type != PieceType::UNKNOWN && piece.Player == colour) {
      factory.GetMoves(kBoard.CellAt(index));
    }
  }
}

}  // namespace

EngineBoard ObtenerBoardAct(const Board& board) {
  // Empty squares keep the default UNKNOWN tile, which the move scan and Evaluate skip. Of a
  // piece's history only HasMoved is carried over, for the pawn's double step.
  EngineBoard tiles{};
  for (int index = 0; index < tam * tam; ++index) {
    const int piece = board.PieceAt(kBoard.CellAt(index));
    if (piece < 0) continue;
    tiles[index] = {
        .Type = TypeOf(board[piece].ficha),
        .Player = board[piece].color == Color::blanco ? PlayerColor::WHITE : PlayerColor::BLACK,
        .HasMoved = !board[piece].sinMover};
  }
  return tiles;
}

int GetBoardWeight(PieceType type, int x, int y, PlayerColor colour) {
  const Table* table = nullptr;
  switch (type) {
    case PieceType::KING:
      table = &kKing;
      break;
    case PieceType::QUEEN:
      table = &kQueen;
      break;
    case PieceType::BISHOP:
      table = &kBishop;
      break;
    case PieceType::ROOK:
      table = &kRook;
      break;
    case PieceType::KNIGHT:
      table = &kKnight;
      break;
    case PieceType::PAWN:
      table = &kPawn;
      break;
    case PieceType::UNKNOWN:
      return -1;
  }
  // Black's row is mirrored and the column is not: a black knight at column 1, row 0 reads row 7 -
  // 0 = 7, worth -40, just as a white knight at column 1, row 7 does.
  return (*table)[colour == PlayerColor::WHITE ? y : tam - 1 - y][x];
}

// Worth in pawns, which Evaluate scales by 100 to match the square tables. A full side without its
// king adds up to 39, so no gain in material outweighs a king.
int GetPieceWeight(PieceType type) {
  switch (type) {
    case PieceType::KING:
      return 1'000'000;
    case PieceType::QUEEN:
      return 9;
    case PieceType::BISHOP:
      return 3;
    case PieceType::ROOK:
      return 5;
    case PieceType::KNIGHT:
      return 3;
    case PieceType::PAWN:
      return 1;
    case PieceType::UNKNOWN:
      return -1;
  }
  return -1;
}

int AlphaBeta::DrawDepth(int nivelCPU, Rng& rng) {
  if (nivelCPU == 3) return 4;
  // Range leaves out its upper end, so r runs from 0 to 99. At level 2, 0 to 29 gives depth 2, 30
  // to 59 depth 3 and the rest 4. Level 3 has returned before this and uses up no random number.
  const int r = rng.Range(0, 100);
  if (nivelCPU == 2) return r < 30 ? 2 : r < 60 ? 3 : 4;
  return r < 40 ? 2 : r < 80 ? 3 : 4;
}

EngineMove AlphaBeta::GetMove(std::stop_token stop) {
  // All state of an earlier search is reset, so one object can search again from the same board.
  // With a maxDepth_ of 0 the first call only evaluates, and the placeholder comes back.
  stop_ = std::move(stop);
  stopped_ = false;
  nodes_ = 0;
  bestMove_ = {};
  AB(maxDepth_, kAlpha, kBeta, true);
  return bestMove_;
}

int AlphaBeta::AB(int depth, int alpha, int beta, bool maximising) {
  // The token is looked at on nodes 1024, 2048 and so on; a smaller search never looks. Once
  // stopped_ is set, further calls return right here, while those under way still take back their
  // moves.
  if (++nodes_ % kStopCheck == 0 && stop_.stop_requested()) stopped_ = true;
  if (stopped_) return maximising ? alpha : beta;
  if (depth == 0) return Evaluate();

  MoveList moves;
  GetMoves(board_, maximising ? PlayerColor::BLACK : PlayerColor::WHITE, moves);
  // The one bound this node may move: alpha for Black, who raises it, and beta for White, who
  // lowers it. The other stays fixed as the limit for cutting off. A side without moves returns
  // the bound it was given.
  int a = maximising ? alpha : beta;
  for (const Step step : moves) {
    // Both tiles are copied before either is overwritten, because the pair is all that is needed
    // to take the move back, capture included.
    const EnginePiece moved = board_[step.from];
    const EnginePiece killed = board_[step.to];
    board_[step.to] = moved;
    board_[step.from] = {};
    const int b = maximising ? AB(depth - 1, a, beta, false) : AB(depth - 1, alpha, a, true);
    board_[step.from] = moved;
    board_[step.to] = killed;
    if (maximising) {
      if (b > a) {
        // Only the root has depth equal to maxDepth_, so replies deeper down never overwrite the
        // answer.
        if (depth == maxDepth_ && b > bestMove_.score) {
          bestMove_ = {kBoard.CellAt(step.from), kBoard.CellAt(step.to), b};
        }
        a = b;
      }
      // White already has a reply worth beta elsewhere and will not allow this line. With beta at
      // 30, a move worth 35 ends the loop, as the remaining moves could only raise the value.
      if (b >= beta) break;
    } else {
      if (b < a) a = b;
      if (b <= alpha) break;
    }
  }
  return a;
}

// From Black's side, in single precision and in this order: with a king worth a million, the
// order changes the result.
#pragma clang fp contract(off)
int AlphaBeta::Evaluate() const {
  float white = 0, black = 0, white_score = 0, black_score = 0;
  for (int index = 0; index < tam * tam; ++index) {
    const EnginePiece& piece = board_[index];
    if (piece.Type == PieceType::UNKNOWN) continue;
    const Cell at = kBoard.CellAt(index);
    const auto weight =
        static_cast<float>(GetBoardWeight(piece.Type, at.column, at.row, piece.Player));
    const auto worth = static_cast<float>(GetPieceWeight(piece.Type));
    if (piece.Player == PlayerColor::WHITE) {
      white_score += worth;
    } else {
      black_score += worth;
    }
    if (piece.Player == PlayerColor::WHITE) {
      white += weight;
    } else {
      black += weight;
    }
  }
  // Near 1,000,000 a float moves in steps of 1/16, so small table sums are rounded here. With 39
  // of material on each side and table sums of 5 for Black and 0 for White, 1,000,039.05 becomes
  // 1,000,039.0625 and the result is 6, not 5.
  const float black_side = black / 100.f + black_score;
  const float white_side = white / 100.f + white_score;
  const float difference = black_side - white_side;
  const float value = difference * 100.f;
  // In the default rounding mode a half goes to the even neighbour: a difference of 0.125 gives
  // 12.5 and then 12.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace merivalo::chess
