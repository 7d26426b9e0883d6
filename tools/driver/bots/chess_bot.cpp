#include "driver/bot.h"
#include "games/chess/board_view.h"
#include "games/chess/controller.h"
#include "games/chess/opponent.h"

namespace merivalo::chess {
namespace {

// The levels of the matches in turn, the strongest first so that a short run sees it.
constexpr int kLevels[] = {3, 1, 2, 1};
constexpr int kSearchDepth = 2;
constexpr float kBlunders = 0.2f;

int next_level = 0;

// Its own board upside down, with the colours changed, for the computer's search to play White.
EngineBoard Mirrored(const Board& board) {
  const EngineBoard tiles = ObtenerBoardAct(board);
  EngineBoard mirrored{};
  for (const Cell cell : kBoard.Cells()) {
    EnginePiece piece = tiles[kBoard.IndexOf(cell)];
    if (piece.Type != PieceType::UNKNOWN) {
      piece.Player =
          piece.Player == PlayerColor::WHITE ? PlayerColor::BLACK : PlayerColor::WHITE;
    }
    mirrored[kBoard.IndexOf({cell.column, tam - 1 - cell.row})] = piece;
  }
  return mirrored;
}

// Plays as a shallow computer would in its place, with a random move now and then, so that it
// both wins and loses against the easy level.
class ChessBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Ctrl_GameAjedrez& game = *Ctrl_GameAjedrez::Instance;
    if (game.ChoosingLevel()) {
      const int level = kLevels[next_level++ % std::size(kLevels)];
      session.TapWhenReady("Level" + std::to_string(level));
      return;
    }
    if (game.ChoosingPromotion()) {
      session.TapWhenReady("Promote" + std::to_string(rng.Chance(0.8f) ? 3 : rng.Range(0, 3)));
      session.TapWhenReady("PromoteOk");
      return;
    }
    if (!game.AwaitsHuman()) return;
    const Board& board = game.Position();
    const auto move = Choose(board);
    if (!move) return;
    session.Tap(game.View().WorldCenterOf(board[move->piece].at));
    session.Tap(game.View().WorldCenterOf(move->to));
  }

  bool MidMatch() override {
    return Moves() >= 8 && Ctrl_GameAjedrez::Instance->AwaitsHuman();
  }

 private:
  std::optional<chess::Move> Choose(const Board& board) {
    if (!rng.Chance(kBlunders)) {
      const EngineMove found = AlphaBeta(Mirrored(board), kSearchDepth).GetMove();
      const int piece = board.PieceAt({found.from.column, tam - 1 - found.from.row});
      const Cell to{found.to.column, tam - 1 - found.to.row};
      if (!found.Placeholder() && piece >= 0 && board[piece].numJugador == kHuman &&
          board.ComprobarMovPosible(piece, to)) {
        return chess::Move{piece, to};
      }
    }
    return board.RandomLegalMove(kHuman, rng);
  }
};

const BotFor<ChessBot> kRegistered("Ajedrez");

}  // namespace
}  // namespace merivalo::chess
