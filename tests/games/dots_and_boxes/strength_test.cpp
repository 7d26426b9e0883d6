#include <gtest/gtest.h>

#include <array>
#include <iostream>

#include "games/dots_and_boxes/opponent.h"

namespace merivalo::dots_and_boxes {
namespace {

constexpr int kMatches = 200;

struct Tally {
  int wins = 0, draws = 0, losses = 0;
};

// The computer at `level` against a player who draws any free line, who moves first as in the
// game.
Tally PlayAgainstRandom(int level, Rng& rng) {
  Tally tally;
  for (int match = 0; match < kMatches; ++match) {
    Board board;
    Side mover = Side::Player1;
    while (!board.Full()) {
      const int line = mover == Side::Player1
                           ? RandomLine(board, rng)
                           : ChooseLine(board, Consider(board, level), ProbFalloIA(level), rng);
      if (board.Draw(line, mover).empty()) mover = Other(mover);
    }
    const int difference = board.Score(Side::Player2) - board.Score(Side::Player1);
    ++(difference > 0 ? tally.wins : difference < 0 ? tally.losses : tally.draws);
  }
  return tally;
}

// Each level beats a random player more often than the one below it, and the two top levels
// nearly always.
TEST(DotsStrength, EachLevelBeatsARandomPlayerMoreOftenThanTheOneBelow) {
  Rng rng(20261229);
  std::array<Tally, kMaxLevel + 1> tallies;
  for (int level = kMinLevel; level <= kMaxLevel; ++level) {
    tallies[level] = PlayAgainstRandom(level, rng);
    std::cout << "level " << level << ": " << tallies[level].wins << " won, "
              << tallies[level].draws << " drawn, " << tallies[level].losses << " lost of "
              << kMatches << "\n";
  }
  EXPECT_LT(tallies[0].wins, tallies[1].wins);
  EXPECT_LT(tallies[1].wins, tallies[2].wins);
  EXPECT_GE(tallies[2].wins, kMatches * 9 / 10);
  EXPECT_GE(tallies[3].wins, kMatches * 9 / 10);
}

}  // namespace
}  // namespace merivalo::dots_and_boxes
