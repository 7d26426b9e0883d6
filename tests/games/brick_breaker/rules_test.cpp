/*
 * Checks the rules of the brick game as plain functions, with no scene or session. Most tests feed
 * a short table of inputs to one rule and compare the exact result, so a changed default in Tuning
 * shows up here. The power-up draw is random and is judged by the set of kinds that many draws
 * bring.
 */
#include "games/brick_breaker/rules.h"

#include <gtest/gtest.h>

#include <set>

#include "games/brick_breaker/brick_records.h"

namespace merivalo::brick_breaker {
namespace {

TEST(BrickBreakerRules, ThePaceFollowsTheBallsTheScoreAndTheDrops) {
  Tuning tuning;
  for (const auto& [balls, seconds] : {std::pair{0, 15.f}, {1, 15}, {3, 5}, {12, 1.5f}}) {
    EXPECT_FLOAT_EQ(tuning.RespawnTime(balls), seconds);
  }
  for (const auto& [score, level] : {std::pair{0, 1}, {499, 1}, {500, 2}, {1000, 3}}) {
    EXPECT_EQ(tuning.Dificulty(score), level);
  }
  for (const auto& [falling, chance] : {std::pair{0, 0.4f}, {1, 0.2f}, {3, 0}}) {
    EXPECT_FLOAT_EQ(tuning.PowerUpChances(falling), chance);
  }
  // The speed divides the respawn time, 15 / 2 = 7.5 s, and a score step of zero must leave the
  // level at 1.
  tuning.gameSpeed = 2;
  tuning.scorePerDificulty = 0;
  EXPECT_FLOAT_EQ(tuning.RespawnTime(1), 7.5f);
  EXPECT_EQ(tuning.Dificulty(900), 1);
}

TEST(BrickBreakerRules, TheEndsOfThePaddleSendTheBallOffFasterAndAtMost45Degrees) {
  EXPECT_EQ(BounceVector(10, 4, 10), Vec2(0, 1));
  EXPECT_EQ(BounceVector(10, 4, 9), Vec2(-0.5, 1));
  // The ball is 3 from the middle and half the paddle is 2, so 1.5 is cut to 1.
  EXPECT_EQ(BounceVector(10, 4, 13), Vec2(1, 1));
  EXPECT_EQ(BounceVector(10, 0, 13), Vec2(0, 1));
}

TEST(BrickBreakerRules, NoMultiballDropsIntoAFullField) {
  Rng rng(1);
  const auto drops = [&rng](int falling, int balls) {
    std::set<PowerUpKind> kinds;
    for (int hit = 0; hit < 300; ++hit) {
      if (const auto kind = DrawPowerUp({}, falling, balls, rng)) kinds.insert(*kind);
    }
    return kinds;
  };
  using enum PowerUpKind;
  EXPECT_EQ(drops(0, 9), (std::set{LongBar, Multiball, Shield, Shots}));
  EXPECT_EQ(drops(0, 10), (std::set{LongBar, Shield, Shots}));
  EXPECT_TRUE(drops(3, 1).empty());
}

TEST(BrickBreakerRules, ANewBrickStartsInTheLastStateThatTheDifficultyAllows) {
  const ScriptableBrick record{.States = {{.Dificulty = 1}, {.Dificulty = 2}, {.Dificulty = 4}}};
  // Level 3 has no state of its own and keeps index 1, the state for 2.
  for (const auto& [level, state] : {std::pair{1, 0}, {2, 1}, {3, 1}, {9, 2}}) {
    EXPECT_EQ(record.StartingState(level), state);
  }
}

}  // namespace

}  // namespace merivalo::brick_breaker
