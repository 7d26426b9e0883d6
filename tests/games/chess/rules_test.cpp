/*
 * Checks the chess rules on drawn boards, where row 0 is Black's back row and White's pawns climb
 * towards it. Counts of move sequences test the move generator as a whole, and small positions
 * then test one rule each: pawn steps, en passant, pins, castling, mate and snapshots. MovACasilla
 * plays a move without asking whose turn it is, so a test can move one side twice in a row. The
 * last test plays whole matches at random through Match.
 */
#include "games/chess/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/log_capture.h"

namespace merivalo::chess {
namespace {

// The fifth ply of a count from the start takes minutes under the sanitizers.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
// Without __has_feature the sanitizers cannot be detected here, so all five plies are counted.
constexpr bool kSanitized = false;
#endif

// Gathers a piece's targets in a set, so that the checks do not depend on the order of the list.
// The square must hold a piece, since PieceAt gives -1 for an empty one.
std::set<std::pair<int, int>> TargetsOf(const Board& board, Cell at) {
  std::set<std::pair<int, int>> targets;
  for (const Cell cell : board.LPosPosibles(board.PieceAt(at), true)) {
    targets.insert({cell.column, cell.row});
  }
  return targets;
}

// Promotions count once for each piece chosen.
TEST(ChessRules, CountsTheKnownNumbersOfMovesFromTheStart) {
  const Board start = Board::Initial();
  // The first number is 16 pawn moves and 4 knight moves; Black has 20 answers to each of them,
  // hence 400.
  const int expected[] = {20, 400, 8902, 197281, 4865609};
  const int depths = kSanitized ? 4 : 5;
  for (int depth = 1; depth <= depths; ++depth) {
    EXPECT_EQ(CountLeaves(start, kHuman, depth), expected[depth - 1]) << "depth " << depth;
  }
}

TEST(ChessRules, CountsCastlingAndEachPromotionChoice) {
  // Both sides may castle either way: the count of the well-known test position.
  const Board castles = Picture(
      "r...k..r "
      "p.ppqpb. "
      "bn..pnp. "
      "...PN... "
      ".p..P... "
      "..N..Q.p "
      "PPPBBPPP "
      "R...K..R");
  // Kings and rooks stand on their opening squares and so count as unmoved; White's two castlings
  // are among the 48 moves.
  EXPECT_EQ(CountLeaves(castles, kHuman, 1), 48);
  const Board promotes = Picture(
      "....k... "
      "P....... "
      "........ "
      "........ "
      "........ "
      "........ "
      "........ "
      "....K...");
  // The pawn's one step counts four times, once for each piece it may become, and the king on (4,
  // 7) has five free squares.
  EXPECT_EQ(CountLeaves(promotes, kHuman, 1), 4 + 5);
}

TEST(ChessRules, PawnsStepOnceOrTwiceFromTheirRowAndNeverJump) {
  const Board board = Picture(
      "....k... "
      "........ "
      "........ "
      "........ "
      "........ "
      "..n..P.. "
      "..P.P... "
      "....K...");
  EXPECT_EQ(TargetsOf(board, {4, 6}), (std::set<std::pair<int, int>>{{4, 5}, {4, 4}}));
  EXPECT_TRUE(TargetsOf(board, {2, 6}).empty()) << "blocked on the first square";
  // Picture marks a pawn as moved when it is off its opening square, which leaves this one no
  // double step.
  EXPECT_EQ(TargetsOf(board, {5, 5}), (std::set<std::pair<int, int>>{{5, 4}})) << "has moved";
}

TEST(ChessRules, EnPassantIsOnlyForTheVeryNextMove) {
  Board board = Picture(
      "....k... "
      "...p.... "
      "........ "
      "....P... "
      "........ "
      "........ "
      "P....... "
      "....K...");
  board.MovACasilla(board.PieceAt({3, 1}), {3, 3});
  // The capture starts after the double step, so the counts below cover only the capture that is
  // tried and then played. Another call of TargetsOf for this pawn would raise them.
  const LogCapture log;
  EXPECT_TRUE(TargetsOf(board, {4, 3}).contains({3, 2}));
  EXPECT_EQ(board.ObtSituacionCasilla({3, 2}), kPassedSquare);
  // The legality test tries the capture too.
  EXPECT_EQ(log.Count("Comer casilla sim=True"), 1);

  const MoveDone done = board.MovACasilla(board.PieceAt({4, 3}), {3, 2});
  // Once for the trial in the legality test and once for the real move.
  EXPECT_EQ(log.Count("-MOV COMER PASO"), 2);
  EXPECT_EQ(log.Count("Comer casilla sim=False"), 1);
  // The taken pawn stands beside the capturing one, not on the square that it moves to.
  EXPECT_EQ(done.taken_at, (Cell{3, 3}));
  EXPECT_EQ(board.PieceAt({3, 3}), -1);
  EXPECT_EQ(board.PiecesOf(kComputer).size(), 1);

  Board later = Picture(
      "....k... "
      "...p.... "
      "........ "
      "....P... "
      "........ "
      "........ "
      "P....... "
      "....K...");
  later.MovACasilla(later.PieceAt({3, 1}), {3, 3});
  // One move by each side is enough to let the right lapse, though both pawns still stand side by
  // side.
  later.MovACasilla(later.PieceAt({0, 6}), {0, 5});
  later.MovACasilla(later.PieceAt({4, 0}), {5, 0});
  EXPECT_FALSE(TargetsOf(later, {4, 3}).contains({3, 2}));
}

// The pawn taken en passant must leave the ray that it blocked: here the capture would open the
// rook's row to the white king.
TEST(ChessRules, AMoveThatExposesTheOwnKingIsNotOfferedEvenByACapture) {
  Board board = Picture(
      "....k... "
      ".....p.. "
      "........ "
      "K...P..r "
      "........ "
      "........ "
      "........ "
      "........");
  board.MovACasilla(board.PieceAt({5, 1}), {5, 3});
  // Neither pawn alone opens the row: with (4, 3) or (5, 3) still filled, the rook on (7, 3) would
  // not reach the king on (0, 3).
  EXPECT_FALSE(TargetsOf(board, {4, 3}).contains({5, 2}));

  const Board pinned = Picture(
      "....r..k "
      "........ "
      "........ "
      "...n.... "
      "........ "
      "....B... "
      "........ "
      "....K...");
  // The bishop is the only piece between the rook on (4, 0) and the king on (4, 7), so it may not
  // leave the column.
  EXPECT_FALSE(TargetsOf(pinned, {4, 5}).contains({3, 4})) << "the bishop is pinned";
}

TEST(ChessRules, CastlingTestsOnlyWhereTheKingLands) {
  const Board board = Picture(
      "....k... "
      "........ "
      "........ "
      "........ "
      "........ "
      "..r..r.. "
      "........ "
      "R...K..R");
  // Unlike in standard chess, neither the square that the king crosses nor the one it leaves is
  // tested. The rook on (5, 5) attacks only the crossing, while the one on (2, 5) attacks a
  // landing square and so forbids that side.
  EXPECT_TRUE(TargetsOf(board, {4, 7}).contains({6, 7})) << "across the attacked f1";
  EXPECT_FALSE(TargetsOf(board, {4, 7}).contains({2, 7})) << "onto the attacked c1";

  const Board checked = Picture(
      "....r..k "
      "........ "
      "........ "
      "........ "
      "........ "
      "........ "
      "........ "
      "R...K..R");
  EXPECT_TRUE(TargetsOf(checked, {4, 7}).contains({6, 7})) << "out of check";
  EXPECT_TRUE(TargetsOf(checked, {4, 7}).contains({2, 7}));

  Board castled = checked;
  // A king's move of two columns brings the rook along in the same call, from (7, 7) to (5, 7).
  const MoveDone done = castled.MovACasilla(castled.PieceAt({4, 7}), {6, 7});
  EXPECT_EQ(done.rook_to, (Cell{5, 7}));
  EXPECT_EQ(castled[castled.PieceAt({5, 7})].ficha, Ficha::torre);

  Board moved = checked;
  // The rook goes out and back, so the squares are as before and only its moved flag can refuse
  // the castling.
  moved.MovACasilla(moved.PieceAt({7, 7}), {7, 6});
  moved.MovACasilla(moved.PieceAt({7, 6}), {7, 7});
  EXPECT_FALSE(TargetsOf(moved, {4, 7}).contains({6, 7})) << "the rook has moved";
}

TEST(ChessRules, ASideWithoutALegalMoveHasLost) {
  const Board mate = Picture(
      "k....... "
      ".Q...... "
      "..K..... "
      "........ "
      "........ "
      "........ "
      "........ "
      "........");
  EXPECT_FALSE(mate.HasLegalMove(kComputer));
  EXPECT_TRUE(mate.ComprobarJaqueRey(kComputer));

  const Board stalemate = Picture(
      "k....... "
      "........ "
      ".QK..... "
      "........ "
      "........ "
      "........ "
      "........ "
      "........");
  // HasLegalMove is false here just as in the mate above; only ComprobarJaqueRey tells the two
  // positions apart.
  EXPECT_FALSE(stalemate.HasLegalMove(kComputer));
  EXPECT_FALSE(stalemate.ComprobarJaqueRey(kComputer));

  Match match;
  match.NewMatch(1);
  EXPECT_FALSE(match.Over());
}

TEST(ChessRules, ASnapshotKeepsKindsColoursAndMovedFlags) {
  Board board = Board::Initial();
  board.MovACasilla(board.PieceAt({6, 7}), {5, 5});
  board.MovACasilla(board.PieceAt({4, 1}), {4, 3});
  board.MovACasilla(board.PieceAt({5, 5}), {6, 7});
  const TurnoAjedrez snapshot = board.TakeSnapshot();
  const Board restored = Board::FromSnapshot(snapshot);
  // A round trip alone would not notice something that TakeSnapshot leaves out, so the flags and
  // targets are also read from the restored board.
  EXPECT_EQ(restored.TakeSnapshot(), snapshot);
  EXPECT_FALSE(restored[restored.PieceAt({6, 7})].sinMover);
  EXPECT_TRUE(restored[restored.PieceAt({7, 7})].sinMover);
  // Black's pawn has used its double step, and the restored flag must keep it from a second one.
  EXPECT_EQ(TargetsOf(restored, {4, 3}), (std::set<std::pair<int, int>>{{4, 4}})) << "one step";
  EXPECT_EQ(restored.PiecesOf(kHuman).size(), 16);
  EXPECT_EQ(restored[restored.KingOf(kComputer)].at, (Cell{4, 0}));
}

// The snapshot that an undo goes back to was taken just after the computer's move; a pawn that
// stepped twice in it must still be open to the capture.
TEST(ChessRules, ASnapshotKeepsThePawnOpenToEnPassant) {
  Board board = Picture(
      "....k... "
      "...p.... "
      "........ "
      "....P... "
      "........ "
      "........ "
      "........ "
      "....K...");
  board.MovACasilla(board.PieceAt({3, 1}), {3, 3});
  Board restored = Board::FromSnapshot(board.TakeSnapshot());
  EXPECT_EQ(restored.ObtSituacionCasilla({3, 2}), kPassedSquare);
  ASSERT_TRUE(TargetsOf(restored, {4, 3}).contains({3, 2}));
  const MoveDone done = restored.MovACasilla(restored.PieceAt({4, 3}), {3, 2});
  EXPECT_EQ(done.taken_at, (Cell{3, 3}));
  EXPECT_EQ(restored.PiecesOf(kComputer).size(), 1);

  // The capture was played on the restored board, so the original still has both pawns. A king's
  // move there ends the chance, and a snapshot taken afterwards must not bring it back.
  board.MovACasilla(board.PieceAt({4, 7}), {5, 7});
  EXPECT_FALSE(Board::FromSnapshot(board.TakeSnapshot()).casillaEnpaso()) << "one move only";
}

TEST(ChessRules, TheRandomMoveIsLegalAndReachesEveryPiece) {
  const Board board = Board::Initial();
  Rng rng(3);
  std::set<int> pieces;
  for (int i = 0; i < 400; ++i) {
    const auto move = board.RandomLegalMove(kHuman, rng);
    ASSERT_TRUE(move.has_value());
    EXPECT_TRUE(board.ComprobarMovPosible(move->piece, move->to));
    pieces.insert(move->piece);
  }
  // Each of these ten pieces has two of the 20 opening moves, so an even draw gives each about 40
  // of the 400 tries.
  EXPECT_EQ(pieces.size(), 10) << "eight pawns and two knights";
}

// Random play from the opening seldom mates before the cut (68 of these 300 did, against 173 now);
// with the random endings most matches end in a mate or a side left without a move.
TEST(ChessRules, MostRandomMatchesEndWithAWinner) {
  Match match;
  Rng rng(300);
  int decided = 0;
  for (int played = 0; played < 300; ++played) {
    // Each match gets a seed of its own, which the messages below print to tell which start
    // failed.
    const std::uint64_t seed = rng.Next();
    match.NewMatch(seed);
    ASSERT_FALSE(match.Over()) << "seed " << seed;
    ASSERT_EQ(match.Broken(), "") << "seed " << seed;
    while (!match.Over()) match.Apply(rng.Range(0, match.LegalMoveCount()));
    // Winner is negative when a match ends undecided, so only decided ones add 1.
    decided += match.Winner() >= 0;
  }
  RecordProperty("decided", decided);
  // The fixed seed makes the count repeatable, but a change in the order of moves or in the number
  // of random draws can shift it.
  EXPECT_GT(decided, 150);
}

}  // namespace
}  // namespace merivalo::chess
