#include "driver/bot.h"
#include "games/chess/board_view.h"
#include "games/chess/controller.h"
#include "games/chess/opponent.h"

namespace merivalo::chess {
namespace {

// The levels of the matches in turn, the strongest first so that a short run sees it.
constexpr int kLevels[] = {3, 1, 2, 1};
constexpr int kSearchDepth = 4;
// What the bot expects of the computer when it looks for a way to lose.
constexpr int kComputerDepth = 3;
// Past this many turns, with a clear lead, the bot steers to an end: it hems the computer in, since
// a side that cannot move loses, promotes its pawns and looks for an end in two.
constexpr int kSteerAfter = 20;
constexpr int kClearLead = 5;
constexpr int kBehind = 3;
constexpr int kMatingOfficers = 9;
constexpr float kLosingMatches = 0.35f;
constexpr std::array<int, kKinds> kWorth{1, 3, 5, 3, 9, 0};

int next_level = 0;

// Its own board upside down, with the colours changed, for the computer's search to play White.
EngineBoard Mirrored(const Board& board) {
  const EngineBoard tiles = ObtenerBoardAct(board);
  EngineBoard mirrored{};
  for (const Cell cell : kBoard.Cells()) {
    EnginePiece piece = tiles[kBoard.IndexOf(cell)];
    if (piece.Type != PieceType::UNKNOWN) {
      piece.Player = piece.Player == PlayerColor::WHITE ? PlayerColor::BLACK : PlayerColor::WHITE;
    }
    mirrored[kBoard.IndexOf({cell.column, tam - 1 - cell.row})] = piece;
  }
  return mirrored;
}

// Plays as the strongest computer would in its place, and in some matches plays to be mated, so
// that it both wins and loses at every level. The computer's search cannot mate a lone king with a
// lone rook, and this chess has no draw, so such an ending never finishes.
class ChessBot : public Bot {
 public:
  ChessBot(Session& session, std::uint64_t seed)
      : Bot(session, seed), to_lose_(rng.Chance(kLosingMatches)) {}

  void Move() override {
    const Ctrl_GameAjedrez& game = *Ctrl_GameAjedrez::Instance;
    if (game.ChoosingLevel()) {
      const int level = kLevels[next_level++ % std::size(kLevels)];
      Look("levels");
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

  // Endings without mating material take long on both sides.
  float MatchLimit() override { return 4 * 3600; }

  bool MidMatch() override {
    const Ctrl_GameAjedrez& game = *Ctrl_GameAjedrez::Instance;
    return game.numTurnos() >= 6 && game.AwaitsHuman();
  }

 private:
  static int Material(const Board& board, int player) {
    int worth = 0;
    for (const int piece : board.PiecesOf(player))
      worth += kWorth[static_cast<int>(board[piece].ficha)];
    return worth;
  }

  // A queen, a rook or two minor pieces: the search never moves a pawn onto the last row.
  static bool CanMate(const Board& board, int player) {
    int minors = 0;
    for (const int piece : board.PiecesOf(player)) {
      const Ficha kind = board[piece].ficha;
      if (kind == Ficha::reina || kind == Ficha::torre) return true;
      minors += kind == Ficha::alfil || kind == Ficha::caballo;
    }
    return minors >= 2;
  }

  // Enough for the computer's search to stumble on a mate: it cannot mate with a rook alone.
  static bool Mates(const Board& board, int player) {
    int officers = 0;
    for (const int piece : board.PiecesOf(player)) {
      if (board[piece].ficha != Ficha::peon)
        officers += kWorth[static_cast<int>(board[piece].ficha)];
    }
    return officers >= kMatingOfficers;
  }

  // From `from` to the nearest piece of `player` other than its king, in king steps.
  static int Distance(const Board& board, Cell from, int player) {
    int nearest = tam;
    for (const int piece : board.PiecesOf(player)) {
      if (board[piece].ficha == Ficha::rey) continue;
      const Cell at = board[piece].at;
      nearest = std::min(nearest,
                         std::max(std::abs(at.column - from.column), std::abs(at.row - from.row)));
    }
    return nearest;
  }

  // What the human leaves to be taken for nothing: ahead, it keeps its pieces, since an ending in
  // which neither side has the pieces to end the match goes on for ever.
  static int Hanging(const Board& board) {
    int worth = 0;
    for (const int piece : board.PiecesOf(kHuman)) {
      const Cell at = board[piece].at;
      if (board[piece].ficha != Ficha::rey && board.Attacked(at, kComputer) &&
          !board.Attacked(at, kHuman)) {
        worth += kWorth[static_cast<int>(board[piece].ficha)];
      }
    }
    return worth;
  }

  // Neither side can ever leave the other without a move.
  static bool Dead(const Board& board) {
    const auto bare = [&](int player) {
      return !CanMate(board, player) &&
             std::ranges::none_of(board.PiecesOf(player),
                                  [&](int piece) { return board[piece].ficha == Ficha::peon; });
    };
    return bare(kHuman) && bare(kComputer);
  }

  // Whether the computer's search finds a reply that leaves the human without a move: it does not
  // see every one, as its pawns never take on the last row.
  static bool OffersAnEnd(const Board& board) {
    const EngineMove found = AlphaBeta(ObtenerBoardAct(board), kComputerDepth).GetMove();
    const int piece = board.PieceAt(found.from);
    if (found.Placeholder() || piece < 0 || !board.ComprobarMovPosible(piece, found.to))
      return false;
    Board after = board;
    after.MovACasilla(piece, found.to);
    return !after.HasLegalMove(kHuman);
  }

  // Whether every reply lets the human leave the computer without a move.
  static bool Traps(const Board& board, const std::vector<chess::Move>& replies) {
    for (const chess::Move reply : replies) {
      Board after = board;
      after.MovACasilla(reply.piece, reply.to);
      const auto ends = [&](chess::Move move) {
        Board last = after;
        last.MovACasilla(move.piece, move.to);
        return !last.HasLegalMove(kComputer);
      };
      const std::vector<chess::Move> answers = after.LegalMoves(kHuman);
      if (std::ranges::none_of(answers, ends)) return false;
    }
    return true;
  }

  // Far ahead, it hems the computer in and takes what is free; otherwise it gives its pieces
  // away and hems itself in, for the computer to finish.
  bool Ahead(const Board& board) const {
    return Material(board, kHuman) >= Material(board, kComputer) + kClearLead ||
           !CanMate(board, kComputer);
  }

  std::optional<chess::Move> Steer(const Board& board, bool ahead) {
    const std::vector<chess::Move> moves = board.LegalMoves(kHuman);
    // An end now before an end in two, or it might put the end off for ever.
    for (const chess::Move move : moves) {
      Board next = board;
      if (next.MovACasilla(move.piece, move.to).promotes)
        next.PromocionarPeon(move.piece, Ficha::reina);
      if (!next.HasLegalMove(kComputer)) return move;
    }
    std::optional<chess::Move> best;
    int best_score = 0;
    for (const chess::Move move : moves) {
      Board next = board;
      const MoveDone done = next.MovACasilla(move.piece, move.to);
      if (done.promotes) next.PromocionarPeon(move.piece, Ficha::reina);
      const bool attacked =
          next[move.piece].ficha != Ficha::rey && next.Attacked(move.to, kComputer);
      int score = 0;
      if (ahead) {
        const std::vector<chess::Move> replies = next.LegalMoves(kComputer);
        if (Traps(next, replies)) return move;
        const int taken = done.taken >= 0 ? kWorth[static_cast<int>(board[done.taken].ficha)] : 0;
        const Piece& moved = next[move.piece];
        const int advance =
            moved.ficha == Ficha::peon ? 12 * (board[move.piece].at.row - move.to.row) : 0;
        // The king closes in on what the computer has left besides its king. A capture is scored
        // by what it takes: the next piece to hunt may lie far off.
        const int hunt = moved.ficha == Ficha::rey && done.taken < 0
                             ? 6 * (Distance(board, board[move.piece].at, kComputer) -
                                    Distance(next, move.to, kComputer))
                             : 0;
        score = 10 * taken + (done.promotes ? 80 : 0) + advance + hunt - (Dead(next) ? 10'000 : 0) -
                static_cast<int>(replies.size()) - 30 * Hanging(next) + rng.Range(0, 4);
      } else {
        // It takes no piece but a pawn and walks at random, so that it never goes round in a
        // circle, until a square lets the computer end the match with its reply.
        if (OffersAnEnd(next)) return move;
        const bool keeps_mate = Mates(next, kComputer);
        const bool takes_an_officer = done.taken >= 0 && board[done.taken].ficha != Ficha::peon;
        score = (attacked && keeps_mate ? 50 : 0) -
                (takes_an_officer || (done.taken >= 0 && !keeps_mate) ? 1000 : 0) -
                (Dead(next) ? 10'000 : 0) + rng.Range(0, 40);
      }
      if (!best || score > best_score) {
        best = move;
        best_score = score;
      }
    }
    return best;
  }

  // This match it plays to be mated, so that losses come at every level.
  bool to_lose_;

  std::optional<chess::Move> Choose(const Board& board) {
    const int turns = Ctrl_GameAjedrez::Instance->numTurnos();
    const bool ahead = Ahead(board);
    if (ahead && (to_lose_ || turns > kSteerAfter)) return Steer(board, true);
    // Well behind, or past the opening without a clear lead, it hurries to lose while the computer
    // still has the pieces to mate with: this chess has no draw, and an ending that neither side's
    // play can win never ends.
    const bool behind = Material(board, kComputer) >= Material(board, kHuman) + kBehind;
    if ((to_lose_ || behind || turns > kSteerAfter) && Mates(board, kComputer))
      return Steer(board, false);
    if (turns > 3 * kSteerAfter) return Steer(board, false);
    const EngineMove found = AlphaBeta(Mirrored(board), kSearchDepth).GetMove();
    const int piece = board.PieceAt({found.from.column, tam - 1 - found.from.row});
    const Cell to{found.to.column, tam - 1 - found.to.row};
    if (!found.Placeholder() && piece >= 0 && board[piece].numJugador == kHuman &&
        board.ComprobarMovPosible(piece, to)) {
      return chess::Move{piece, to};
    }
    return board.RandomLegalMove(kHuman, rng);
  }
};

const BotFor<ChessBot> kRegistered("Ajedrez");

}  // namespace
}  // namespace merivalo::chess
