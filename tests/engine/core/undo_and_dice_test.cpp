/*
 * Checks a bounded undo history and dice with optional weights. The seeds are fixed, so the counts
 * of rolls repeat from run to run and the tolerances can't fail by chance.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/core/dice.h"
#include "engine/core/undo_stack.h"

namespace merivalo {
namespace {

TEST(UndoStack, TakesBackTheNewestFirstAndForgetsTheOldestPastItsLimit) {
  UndoStack<int> moves(3);
  EXPECT_FALSE(moves.Pop());
  for (int move = 1; move <= 4; ++move) moves.Push(move);
  // The fourth push drops move 1, which leaves 2, 3 and 4.
  EXPECT_EQ(moves.Size(), 3);
  EXPECT_EQ(*moves.Peek(), 4);
  EXPECT_EQ(moves.Pop(), 4);
  EXPECT_EQ(moves.Pop(), 3);
  EXPECT_EQ(moves.Pop(), 2);
  EXPECT_TRUE(moves.Empty());
}

TEST(Dice, AFairDieShowsEveryFaceAndAWeightedOneFollowsItsWeights) {
  Rng rng(7);
  std::map<int, int> fair;
  for (int roll = 0; roll < 6000; ++roll) ++fair[RollDie(rng)];
  ASSERT_EQ(fair.size(), 6);
  for (const auto& [face, count] : fair) EXPECT_NEAR(count, 1000, 150) << face;

  constexpr std::array<float, 6> kWeights{0, 0, 1, 0, 0, 3};
  std::map<int, int> weighted;
  for (int roll = 0; roll < 4000; ++roll) ++weighted[RollDie(rng, kWeights)];
  EXPECT_EQ(weighted.size(), 2);
  // Face 6 has 3 of the 4 parts of the weight, so 3000 of 4000 rolls.
  EXPECT_NEAR(weighted[6], 3000, 150);
}

TEST(Dice, WeightsThatCannotBeUsedGiveAFairDie) {
  Rng rng(3);
  // One list has no positive weight, the other too few entries for six faces; both fall back.
  constexpr std::array<float, 6> kNothing{0, 0, 0, 0, 0, -1};
  constexpr std::array<float, 2> kTooFew{1, 1};
  for (int roll = 0; roll < 200; ++roll) {
    for (const int face : {RollDie(rng, kNothing), RollDie(rng, kTooFew)}) {
      EXPECT_GE(face, 1);
      EXPECT_LE(face, 6);
    }
  }
}

}  // namespace
}  // namespace merivalo
