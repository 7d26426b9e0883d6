/*
 * Checks the rummy rules without a scene, from single hands up to whole matches. Hands are written
 * in the short card notation, and HandOf evaluates them so that melds, marks and points can be
 * read. Card order matters in these strings, since melds are looked for among neighbours. The
 * later tests take the piles and a seeded match through their moves, so a failure can be repeated
 * from its seed.
 */
#include "games/rummy/rules.h"

#include <gtest/gtest.h>

#include <set>

#include "games/rummy/notation.h"

namespace merivalo::rummy {
namespace {

// Evaluates at once, as the marks, melds and points that the tests read come from that step.
HandRow HandOf(std::string_view cards) {
  HandRow hand;
  hand.Set(Cards(cards), {});
  hand.Evaluate();
  return hand;
}

TEST(RummyRules, MeldsCountOnlyAmongNeighboursAndRunsAscendFromTheAce) {
  // In the fourth hand the ace does not follow the king. In the eighth, the set takes all four
  // sevens and 8S 9S TS still make a run: 4 + 3 = 7. In the ninth, the run comes first and takes
  // 4C, which leaves three fours for a set: 3 + 3 = 6.
  const std::pair<const char*, int> marked[] = {
      {"5H 5S 5D 2C 9H KS JD", 3}, {"5H 6S 5S 5D 2C 9H KS", 0}, {"AC 2C 3C 9H 9S KS JD", 3},
      {"QC KC AC 9H 2S 4S JD", 0}, {"4H 5H 7H 9H 2S 4S JD", 0}, {"3D 4D 5D 6D 9H 2S JD", 4},
      {"5D 4D 3D 9H 2S 4S JD", 0}, {"7C 7D 7H 7S 8S 9S TS", 7}, {"2C 3C 4C 4D 4H 4S 9H", 6},
  };
  for (const auto& [cards, count] : marked) {
    EXPECT_EQ(HandOf(cards).Marked(), count) << cards;
  }
}

TEST(RummyRules, AGreedyMeldFromTheLeftTakesWhatItCanAndASetGoesFirst) {
  // The set of fours takes the four of clubs that a run from it would have needed.
  const HandRow hand = HandOf("4C 4D 4H 5C 6C 7C 9S");
  ASSERT_EQ(hand.Matches().size(), 2u);
  EXPECT_EQ(hand.Matches()[0].matchType, MatchType::number);
  EXPECT_EQ(hand.Matches()[1].matchType, MatchType::suit);
  EXPECT_EQ(hand.Loose(), 1);
  EXPECT_TRUE(hand.HoldsSet());
  EXPECT_FALSE(HandOf("AC 2C 3C 9H 9S KS JD").HoldsSet());
}

TEST(RummyRules, LooseCardsCountOneBelowTheirFaceAndAtMostEleven) {
  // The ace counts 1 rather than 0, the two 1, the three 2 and the king 11. The melded fives add
  // nothing, so the hand is worth 15.
  EXPECT_EQ(HandOf("AH 2C 3D KS 5H 5S 5D").Points(), 1 + 1 + 2 + 11);
  EXPECT_EQ(PointsOf({CardSuit::hearts, CardNumber::ten}), 9);
  EXPECT_EQ(PointsOf({CardSuit::hearts, CardNumber::jack}), 10);
  EXPECT_EQ(PointsOf({CardSuit::hearts, CardNumber::queen}), 11);
}

TEST(RummyRules, FewerThanThreeLooseCardsMayClose) {
  // One card is loose in the first hand; four are in the second, where 2C 3C is too short for a
  // run.
  EXPECT_TRUE(HandOf("5H 5S 5D 2C 3C 4C 9H").CanClose());
  EXPECT_FALSE(HandOf("5H 5S 5D 2C 3C 9H KS").CanClose());
}

TEST(RummyRules, AShortRowKeepsItsMarks) {
  HandRow hand = HandOf("5H 5S 5D 2C 3C 4C 9H");
  // The higher index goes first; removing 5 before 6 would move the nine down to 5 and leave
  // nothing at 6.
  hand.Remove(6);
  hand.Remove(5);
  EXPECT_FALSE(hand.Evaluate());
  // A fresh evaluation would mark only the three fives, as 2C 3C alone is no run.
  EXPECT_EQ(hand.Marked(), 5) << "the run's two cards stay marked";
}

TEST(RummyRules, TheBestOrderMeldsTheMostAndTheOwnOrderWinsATie) {
  const std::pair<const char*, const char*> orders[] = {
      // By suit the run reaches four cards; by number only three.
      {"5D 6D 7D 7C 8D 9H KS", "5D 6D 7D 8D 7C 9H KS"},
      // By number a set and a run; by suit only the run.
      {"3D 4D 5D 6D 3C 3H KS", "3D 3C 3H 4D 5D 6D KS"},
      // Both orders meld three: the number order wins.
      {"2H KS 3H 4H 9C 7D JD", "2H 3H 4H 7D 9C JD KS"},
      // The own order already melds six.
      {"9C 9D 9H KS 2H 3H 4H", "9C 9D 9H KS 2H 3H 4H"},
  };
  // The strings give the whole resulting order, so they also fix how ties in number are laid out:
  // diamonds, clubs, hearts, spades.
  for (const auto& [cards, best] : orders) {
    HandRow hand = HandOf(cards);
    hand.TakeBestOrder();
    EXPECT_EQ(Text(hand.Cards()), best) << cards;
  }
}

TEST(RummyRules, ClosingGivesAwayALooseCardOrOneThatAMeldCanSpare) {
  // The result is a place in the row, not a card: 6 is 9H, the first of the two loose ones.
  EXPECT_EQ(HandOf("5H 5S 5D 2C 3C 4C 9H KD").ClosingCard(), 6);
  EXPECT_EQ(HandOf("5H 5S 5D 2C 3C 4C 5C 6C").ClosingCard(), 3) << "the run of five";
  EXPECT_EQ(HandOf("5H 5S 5D 5C 2C 3C 4C").ClosingCard(), 0) << "the set of four";
  // A set of three and a run of three have nothing to spare, so there is no card to give.
  EXPECT_EQ(HandOf("5H 5S 5D 2C 3C 4C").ClosingCard(), std::nullopt);
}

TEST(RummyRules, AnEmptyStockIsRefilledFromTheDiscardsUnderTheTopOne) {
  Rng rng(7);
  Piles piles;
  piles.Build(rng);
  std::set<int> seen;
  for (const CardData card : piles.Stock()) {
    // Gives each card a number of its own, suit times thirteen plus rank, so a duplicate would
    // leave the set short of 52.
    seen.insert(static_cast<int>(card.Suit) * kNumberCount + static_cast<int>(card.Number));
  }
  EXPECT_EQ(seen.size(), 52u);

  // Empties the stock but keeps just ten discards. The refill waits for the next draw, so this
  // loop ends with the stock at zero.
  while (!piles.Stock().empty()) {
    const CardData card = *piles.Draw(rng);
    if (piles.Discards().size() < 10) piles.Discard(card);
  }
  const CardData top = piles.Discards().back();
  const auto drawn = piles.Draw(rng);
  ASSERT_TRUE(drawn);
  // Nine of the ten discards go back and the top one stays; the draw then takes one of the nine,
  // which leaves eight.
  EXPECT_EQ(piles.Refilled(), 9);
  EXPECT_EQ(piles.Stock().size(), 8u);
  EXPECT_EQ(piles.Discards(), Row{top});
  EXPECT_NE(*drawn, top);

  Piles last;
  last.Discard(top);
  EXPECT_EQ(last.Draw(rng), std::nullopt) << "nothing to refill from";
  EXPECT_EQ(last.Discards().size(), 1u);
}

TEST(RummyRules, TheDealLeavesSevenEachOneDiscardAndTheRestInTheStock) {
  Match match;
  match.NewMatch(11);
  EXPECT_EQ(match.HandOf(kPlayer).Size(), 7);
  EXPECT_EQ(match.HandOf(kComputer).Size(), 7);
  EXPECT_EQ(match.Table().Discards().size(), 1u);
  EXPECT_EQ(match.Table().Stock().size(), 52u - 15);
  EXPECT_EQ(match.Broken(), "");
  EXPECT_EQ(match.LegalMoveCount(), 2);
}

// Long matches are common, and take the discards back into the stock.
TEST(RummyRules, MatchesEndAndOftenRefillTheStock) {
  int refilled = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Match match;
    match.NewMatch(seed);
    bool refill = false;
    for (int move = 0; !match.Over(); ++move) {
      ASSERT_LT(move, 5000) << seed;
      // Move 0 serves for the computer and for the player's pick. The player's other phase uses
      // move 7, the last place in a hand of eight.
      match.Apply(match.ToMove() == kComputer || match.CurrentPhase() == Match::Phase::Pick ? 0
                                                                                            : 7);
      // Kept once true, so a match counts once however often its stock is refilled.
      refill = refill || match.Table().Refilled() > 0;
      ASSERT_EQ(match.Broken(), "") << seed;
    }
    refilled += refill;
  }
  EXPECT_GT(refilled, 10);
}

}  // namespace
}  // namespace merivalo::rummy
