#pragma once

#include <array>
#include <cstdint>
#include <stop_token>

#include "engine/core/grid.h"
#include "engine/core/random.h"
#include "games/chess/rules.h"

namespace merivalo::chess {

// The computer's search. It always plays Black from the top and knows only plain piece moves: no
// check, castling, en passant or promotion, and a king may be taken, which its worth makes
// decisive. The board tests its answer and plays a random legal move in place of one that fails.

enum class PieceType : std::int8_t { UNKNOWN = -1, KING, QUEEN, BISHOP, ROOK, KNIGHT, PAWN };
enum class PlayerColor : std::int8_t { UNKNOWN = -1, BLACK, WHITE };

struct EnginePiece {
  PieceType Type = PieceType::UNKNOWN;
  PlayerColor Player = PlayerColor::UNKNOWN;
  bool HasMoved = false;
};

// The search's own board, row by row from the top.
using EngineBoard = std::array<EnginePiece, tam * tam>;

// The board as the search sees it.
EngineBoard ObtenerBoardAct(const Board& board);

// The square tables for White, read at row y and column x; Black reads them upside down.
int GetBoardWeight(PieceType type, int x, int y, PlayerColor colour);
int GetPieceWeight(PieceType type);

struct EngineMove {
  static constexpr int kNoScore = -100'000'000;

  Cell from, to;
  int score = kNoScore;
  // The move from the corner to itself that stands when no move scored at all.
  bool Placeholder() const { return from == to; }
};

// A fixed-depth alpha-beta search over pseudo-legal moves, without move ordering, that keeps the
// first of equal moves.
class AlphaBeta {
 public:
  static constexpr int kLevels = 3;
  // Level 3 always looks 4 moves ahead; level 2 draws 2, 3 or 4 in 30, 30 and 40 of a hundred;
  // any other level 40, 40 and 20.
  static int DrawDepth(int nivelCPU, Rng& rng);

  AlphaBeta(const EngineBoard& board, int maxDepth) : board_(board), maxDepth_(maxDepth) {}

  // A stop request ends it early with whatever it holds.
  EngineMove GetMove(std::stop_token stop = {});
  // The positions visited by the last search.
  std::int64_t Nodes() const { return nodes_; }

 private:
  int AB(int depth, int alpha, int beta, bool maximising);
  int Evaluate() const;

  EngineBoard board_;
  int maxDepth_;
  EngineMove bestMove_;
  std::int64_t nodes_ = 0;
  std::stop_token stop_;
  bool stopped_ = false;
};

}  // namespace merivalo::chess
