#include "games/checkers/opponent.h"

#include <gtest/gtest.h>

namespace merivalo::checkers {
namespace {

TEST(CheckersOpponent, WeighsSideColumnsKingsProtectionAndThreats) {
  const std::pair<const char*, int> cases[] = {
      // A man and a king on a side column.
      {"........ ........ x....... ........ ........ ........ ........ ........", 8},
      {"........ ........ ........ .......X ........ ........ ........ ........", 23},
      {"........ ........ ........ ........ ........ ........ o....... ........", -8},
      // A threatened man counts -10 in all; the human's man is never threatened.
      {"........ ........ ........ ...x.... ....o... ........ ........ ........", -11},
      // The computer's own king in front counts as a threat too.
      {"........ ........ ........ ...x.... ....X... ........ ........ ........", 6},
      // Covered from behind.
      {"........ ........ ..x.x... ...x.... ........ ........ ........ ........", 6},
      // On a side column a man is never threatened.
      {"........ ........ x....... .o...... ........ ........ ........ ........", 7},
  };
  for (const auto& [rows, score] : cases) {
    EXPECT_EQ(EstadoDamas(Picture(rows)).ValorarEstado(), score) << rows;
  }
}

TEST(CheckersOpponent, LooksOneMoveAheadWithCrowningAndTheJumpedSquaresCleared) {
  const Board board =
      Picture("X....... ........ ........ ...o.... ........ ........ ..x..... ........");
  EXPECT_EQ(EstadoDamas::ObtEstadoDedeGame(board, {{2, 6}, {3, 7}}).At({3, 7}), 22);
  const EstadoDamas jumped = EstadoDamas::ObtEstadoDedeGame(board, {{0, 0}, {4, 4}});
  EXPECT_EQ(jumped.At({4, 4}), 22);
  EXPECT_EQ(jumped.At({3, 3}), 0);
  EXPECT_EQ(jumped.At({0, 0}), 0);
}

// The man on (2, 2) may step into the human's reach on (3, 3), or away to (1, 3).
double ShareOfTheBadStep(int level) {
  const MatchState state(
      Picture("........ ........ ..x..... ........ ....o... ........ ........ ........"),
      Side::Computer);
  Ctrl_IaDamas computer;
  computer.nivelIA = level;
  Rng rng(7);
  int bad = 0;
  constexpr int kDraws = 4000;
  for (int draw = 0; draw < kDraws; ++draw) {
    if (computer.Movimiento(state, rng).to == Cell{3, 3}) ++bad;
  }
  return static_cast<double>(bad) / kDraws;
}

TEST(CheckersOpponent, EachLevelMixesChanceAndJudgementInItsOwnMeasure) {
  EXPECT_NEAR(ShareOfTheBadStep(1), 0.5, 0.04);
  EXPECT_NEAR(ShareOfTheBadStep(2), 0.3 * 0.5, 0.03);
  EXPECT_EQ(ShareOfTheBadStep(3), 0);
  EXPECT_EQ(ShareOfTheBadStep(7), 0);
}

TEST(CheckersOpponent, ChanceGivesEveryPieceAnEqualShareAndTiesFavourLaterMoves) {
  // The man on (3, 1) has two steps and the one on (7, 1) one; alone, the first has a tie.
  const MatchState state(
      Picture("........ ...x...x ........ ........ ........ ........ ........ .......o"),
      Side::Computer);
  Rng rng(11);
  int side_man = 0, last_tie = 0;
  constexpr int kDraws = 4000;
  for (int draw = 0; draw < kDraws; ++draw) {
    if (Ctrl_IaDamas::MovAleatorio(state, rng).from == Cell{7, 1}) ++side_man;
  }
  EXPECT_NEAR(side_man / double{kDraws}, 0.5, 0.04);

  const MatchState tie(
      Picture("........ ...x.... ........ ........ ........ ........ ........ .......o"),
      Side::Computer);
  for (int draw = 0; draw < kDraws; ++draw) {
    if (Ctrl_IaDamas::MovMejor(tie, rng).to == Cell{2, 2}) ++last_tie;
  }
  EXPECT_NEAR(last_tie / double{kDraws}, 0.49, 0.04);
}

TEST(CheckersOpponent, WithACaptureEveryCandidateIsOne) {
  const MatchState state(
      Picture("........ ........ ..x...x. ...o.... ........ ........ ........ ........"),
      Side::Computer);
  Rng rng(5);
  for (const int level : {1, 3}) {
    Ctrl_IaDamas computer;
    computer.nivelIA = level;
    for (int draw = 0; draw < 50; ++draw) {
      EXPECT_EQ(computer.Movimiento(state, rng), (Move{{2, 2}, {4, 4}})) << level;
    }
  }
}

}  // namespace
}  // namespace merivalo::checkers
