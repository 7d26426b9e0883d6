/*
 * Checks the computer's chess player, which always searches for Black here. A board is turned into
 * the engine's own tiles by ObtenerBoardAct, AlphaBeta searches them to a fixed depth, and GetMove
 * gives the best move found. The depth by level, the square tables and the stop request are tested
 * apart from the choice of moves.
 */
#include "games/chess/opponent.h"

#include <gtest/gtest.h>

#include <map>

namespace merivalo::chess {
namespace {

EngineMove Search(const Board& board, int depth) {
  return AlphaBeta(ObtenerBoardAct(board), depth).GetMove();
}

TEST(ChessOpponent, DrawsItsDepthByLevel) {
  Rng rng(5);
  std::map<int, std::map<int, int>> depths;
  for (int i = 0; i < 3000; ++i) {
    for (const int level : {1, 2, 3}) ++depths[level][AlphaBeta::DrawDepth(level, rng)];
  }
  EXPECT_EQ(depths[3], (std::map<int, int>{{4, 3000}}));
  // Depth 3 takes the rest: about 900 of the 3000 draws at level 2 and 1200 at level 1. With three
  // depths for each of these levels the sizes below add up to 6.
  EXPECT_NEAR(depths[2][2], 900, 90);
  EXPECT_NEAR(depths[2][4], 1200, 90);
  EXPECT_NEAR(depths[1][2], 1200, 90);
  EXPECT_NEAR(depths[1][4], 600, 90);
  EXPECT_EQ(depths[2].size() + depths[1].size(), 6) << "never fewer than 2, never more than 4";
}

TEST(ChessOpponent, ReadsTheTablesUpsideDownForBlack) {
  // Row r for White is read as 7 - r for Black, so row 1 answers to row 6 and row 7 to row 0.
  EXPECT_EQ(GetBoardWeight(PieceType::PAWN, 0, 1, PlayerColor::WHITE), 50);
  EXPECT_EQ(GetBoardWeight(PieceType::PAWN, 0, 6, PlayerColor::BLACK), 50);
  EXPECT_EQ(GetBoardWeight(PieceType::KING, 1, 7, PlayerColor::WHITE), 30);
  EXPECT_EQ(GetBoardWeight(PieceType::KING, 1, 0, PlayerColor::BLACK), 30);
  EXPECT_EQ(GetBoardWeight(PieceType::QUEEN, 7, 4, PlayerColor::WHITE), -5);
  EXPECT_EQ(GetBoardWeight(PieceType::UNKNOWN, 0, 0, PlayerColor::WHITE), -1);
}

TEST(ChessOpponent, TakesWhatHangsAndKeepsTheFirstOfEqualMoves) {
  const Board hanging = Picture(
      "....k... "
      "........ "
      "........ "
      "........ "
      "....p... "
      "...Q.... "
      "........ "
      "K.......");
  const EngineMove take = Search(hanging, 2);
  EXPECT_EQ(take.from, (Cell{4, 4})) << "the pawn takes the queen";
  EXPECT_EQ(take.to, (Cell{3, 5}));

  // At one ply from the start both knights gain most from the tables, and the one nearer row 0
  // and then file 0 is found first.
  const EngineMove opening = Search(Board::Initial(), 1);
  EXPECT_EQ(opening.from, (Cell{1, 0}));
  EXPECT_EQ(opening.to, (Cell{2, 2}));
}

TEST(ChessOpponent, KnowsNoPromotionAndNoSecondDoubleStep) {
  Board board = Picture(
      "....k... "
      "........ "
      "........ "
      "........ "
      "........ "
      "........ "
      ".p...... "
      "K.......");
  const EngineBoard tiles = ObtenerBoardAct(board);
  EXPECT_TRUE(tiles[kBoard.IndexOf({1, 6})].HasMoved);
  const EngineMove move = Search(board, 1);
  // The white king on (0, 7) stands diagonally in front of the pawn, so this rules out a capture
  // from row 6 as well as a step.
  EXPECT_NE(move.from, (Cell{1, 6})) << "a pawn on row 6 has no move";
}

TEST(ChessOpponent, GivesThePlaceholderWhenEveryLineLosesItsKing) {
  // Whatever Black does, White takes its king on the next move.
  const Board lost = Picture(
      "k......R "
      ".......R "
      "........ "
      "........ "
      "........ "
      "........ "
      "........ "
      "....K...");
  // Two plies are needed: the loss of the king shows only in White's reply. The rooks hold rows 0
  // and 1, which covers the corner and every square next to it.
  const EngineMove move = Search(lost, 2);
  EXPECT_TRUE(move.Placeholder());
  EXPECT_EQ(move.score, EngineMove::kNoScore);
}

TEST(ChessOpponent, AStopRequestEndsTheSearch) {
  std::stop_source source;
  source.request_stop();
  AlphaBeta search(ObtenerBoardAct(Board::Initial()), 4);
  search.GetMove(source.get_token());
  // The stop is requested before the search begins; the bound leaves room for a search that does
  // not look at the token on every node.
  EXPECT_LT(search.Nodes(), 2 * 1024);
}

}  // namespace
}  // namespace merivalo::chess
