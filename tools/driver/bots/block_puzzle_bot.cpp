/*
 * Each move tries the placeable tray pieces at every square, scores the grid that would result and
 * drags the winning piece there with a simulated finger. Choose only computes and returns a
 * Choice; Drop turns that into a press, a glide and a release. From kCarefulMoves on, the score is
 * a random number, so the same search yields a random legal placement. Once the match has ended,
 * the bot only deals with the closing offer.
 */
#include "driver/bot.h"
#include "games/block_puzzle/board.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/tray.h"

namespace merivalo::block_puzzle {
namespace {

// A careful player goes on for very long, so after this many moves it drops pieces anywhere.
constexpr int kCarefulMoves = 22;

// Fills the lines that are nearest to full.
class BlockPuzzleBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    if (!game_) return;
    if (game_->MatchEnded()) return SitOutTheEnd();
    if (!game_->IsInteractable()) return;
    if (const std::optional<Choice> choice = Choose()) Drop(*choice);
  }

  bool MidMatch() override { return Moves() >= kCarefulMoves + 3; }

 private:
  struct Choice {
    const DraggablePiece* piece;
    Cell corner;
    int worth;
  };

  std::optional<Choice> Choose() {
    const Grid taken = board_->Blocks();
    std::optional<Choice> best;
    for (const DraggablePiece* piece : tray_->Pieces()) {
      // Placeable() sits in the loop condition, so a piece that cannot be placed is passed over
      // without trying a square.
      for (int i = 0; piece->Placeable() && i < kSquareCount; ++i) {
        const Cell corner = kBoard.CellAt(i);
        const auto covered = CanBePlacedInSquare(taken, piece->Info().GetSquares(), corner);
        if (!covered) continue;
        const int worth =
            Moves() < kCarefulMoves ? Worth(taken | GridOf(*covered), *covered) : rng.Range(0, 999);
        // The strict comparison keeps the first of equal choices. With no legal placement best
        // stays empty and Move does nothing.
        if (!best || worth > best->worth) best = Choice{piece, corner, worth};
      }
    }
    return best;
  }

  // How full the rows and columns of the new blocks are.
  static int Worth(const Grid& after, const Cells& covered) {
    // The grid still holds its completed lines here, so they earn 100 each and also count as
    // filled cells below. Each new block adds the filled cells of its row and its column, itself
    // included in both: with 5 filled in the row and 3 in the column it adds 8.
    int worth = 100 * FullLines(after).Count();
    for (const Cell cell : covered) {
      for (int along = 0; along < kSide; ++along) {
        worth +=
            after[kBoard.IndexOf({along, cell.row})] + after[kBoard.IndexOf({cell.column, along})];
      }
    }
    return worth;
  }

  // The piece floats one square above the finger.
  void Drop(const Choice& choice) {
    const Version& shape = choice.piece->Info().GetSquares();
    const Rect corner = board_->At(choice.corner).object().WorldRect();
    // For a shape 2 columns wide and 3 rows high the offset is {1, -4} squares from the corner's
    // top left: the middle of its width, and one square below its bottom edge.
    const Vec2 finger =
        corner.At(anchor::kTopLeft) + Vec2{shape.cols / 2.f, -shape.rows - 1} * corner.Width();
    session.Press(choice.piece->object().WorldPosition());
    session.Move(finger, 0.15f);
    session.Step();
    if (Moves() >= kCarefulMoves / 2) Look("drag");
    session.Release();
  }

  void SitOutTheEnd() {
    if (!session.CanTap("NoThanks")) return;
    Look("no-moves");
    if (impatient_) session.Tap("NoThanks");
  }

  Ref<Game> game_ = Scenes::FindComponent<Game>();
  Ref<Board> board_ = Scenes::FindComponent<Board>();
  Ref<DraggablePieceManager> tray_ = Scenes::FindComponent<DraggablePieceManager>();
  bool impatient_ = rng.Chance(0.5f);
};

const BotFor<BlockPuzzleBot> kRegistered("Blocks");

}  // namespace
}  // namespace merivalo::block_puzzle
