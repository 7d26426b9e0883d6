/*
 * Checks the computer's choice of card with oros as trumps, one table row for each rule it
 * follows, and then how often it ignores those rules.
 */
#include "games/spanish_cards/brisca/opponent.h"

#include "games/spanish_cards/notation.h"
#include "support/engine_test.h"

namespace merivalo::spanish_cards::brisca {
namespace {

TEST(BriscaOpponent, FollowsItsRulesBlindSpotsIncluded) {
  const LogCapture quiet;
  const struct {
    const char *why, *led, *hand, *played;
  } kCases[] = {
      {"leads its worst", "", "2o 10c 7e", "7e"},
      {"cashes the most points", "5e", "12e 3e 10e", "3e"},
      {"goes by the last winner", "5e", "3e 1o 4b", "4b"},
      {"takes points with its lowest trump", "11c", "12c 5o 2o", "2o"},
      {"cannot win", "10b", "7e 5c 4b", "4b"},
      {"gives a trump away before points", "1o", "10c 7o 11b", "7o"},
      {"sees no way to beat a trump", "10o", "1o 4c 12b", "4c"},
      {"takes the first of equals", "", "4c 4e 4b", "4c"},
  };
  for (const auto& [why, led, hand, played] : kCases) {
    TrickTurn turn{CardsFrom(hand), Carta::ePalo::oros};
    // A row without a led card leaves turn.led unset, which means that the computer opens the
    // trick.
    if (*led) turn.led = CardFrom(led);
    EXPECT_EQ(Ctrl_IaBrisca().Choose(turn), CardFrom(played)) << why;
  }
}

TEST(BriscaOpponent, ElevenPlaysInAHundredAreRandom) {
  Rng rng(5);
  int random = 0;
  for (int play = 0; play < 100000; ++play) random += Ctrl_IaBrisca().PlaysAtRandom(rng);
  // 11 in 100 of 100000 plays is 11000 with a standard deviation of about 99, so the margin is
  // some four deviations.
  EXPECT_NEAR(random, 11000, 400);
}

}  // namespace
}  // namespace merivalo::spanish_cards::brisca
