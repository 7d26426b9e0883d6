#include <gtest/gtest.h>

#include <array>

#include "games/checkers/opponent.h"

namespace merivalo::checkers {
namespace {

constexpr int kMatches = 200;

// The human's side moves at random among all its legal moves; the computer plays at `level`, and
// goes on with a sequence as the game does, at random.
int ComputerWins(int level, Rng& rng) {
  Ctrl_IaDamas computer;
  computer.nivelIA = level;
  int wins = 0;
  for (int match = 0; match < kMatches; ++match) {
    MatchState state;
    for (int moves = 0; !state.Over(); ++moves) {
      if (moves > 10'000) {
        ADD_FAILURE() << "a match without end, level " << level;
        return wins;
      }
      Move move = state.Turn() == Side::Human ? rng.Pick(state.LegalMoves())
                                              : computer.Movimiento(state, rng);
      while (state.Play(move).continues) {
        const std::vector<Cell> targets = state.TargetsOf(move.to);
        move = {move.to, state.Turn() == Side::Human
                             ? rng.Pick(targets)
                             : Ctrl_IaDamas::MovSeguirComiendo(targets, rng)};
      }
      state.EndTurn();
    }
    if (state.Winner() == Side::Computer) ++wins;
  }
  return wins;
}

TEST(CheckersStrength, JudgementBeatsARandomMoverMoreOftenThanChance) {
  Rng rng(20261229);
  std::array<int, 3> wins{};
  for (int level = 1; level <= 3; ++level) {
    wins[level - 1] = ComputerWins(level, rng);
    std::printf("level %d beats a random mover in %d of %d matches\n", level, wins[level - 1],
                kMatches);
  }
  EXPECT_GT(wins[2], wins[0]);
  EXPECT_GT(wins[1], wins[0]);
  EXPECT_GT(wins[2], kMatches * 3 / 4);
}

}  // namespace
}  // namespace merivalo::checkers
