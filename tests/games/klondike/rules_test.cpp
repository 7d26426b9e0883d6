/*
 * Checks the solitaire table as plain data, without the scene. A CardLogic keeps 52 card objects,
 * and each pile lists indices into them with its top card last; an index is not a card number, so
 * ObjectOf translates. The tests take a seeded deal from RandomDeal, rearrange it with Lay, which
 * ignores the rules, and then ask the table through AcceptCard, MoveCard, OnClickPack or
 * GenerateHints. Broken returns an empty text while the table is consistent. The last test plays
 * whole deals and counts the wins.
 */
#include "games/klondike/rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/klondike/opponent.h"

namespace merivalo::klondike {
namespace {

// Card numbers: 13 a suit, spades, hearts, clubs, diamonds; the rank less one.
constexpr int Spade(int rank) { return rank - 1; }
constexpr int Heart(int rank) { return 13 + rank - 1; }
constexpr int Club(int rank) { return 26 + rank - 1; }
// Diamond(13) is 39 + 13 - 1 = 51, the last card.
constexpr int Diamond(int rank) { return 39 + rank - 1; }

CardLogic RandomDeal(std::uint64_t seed, DeckRule rule = DeckRule::ONE_RULE) {
  CardLogic table;
  // The rule is set before the deal; false asks Shuffle for a new order, true for the last one
  // again.
  table.CurrentRule = rule;
  Rng rng(seed);
  table.Shuffle(false, rng);
  return table;
}

// The object that carries `number`.
int ObjectOf(const CardLogic& table, int number) {
  for (int i = 0; i < Public::CARD_NUMS; ++i) {
    if (table.CardsArray[i].CardNumber == number) return i;
  }
  // Not reached for a number from 0 to 51 after a deal. Callers must keep to that range, as they
  // use the result as an index.
  return -1;
}

// Puts the card of `number` on top of `pile`, face up, wherever it lay; for arranging tables.
void Lay(CardLogic& table, int number, int pile) {
  const int card = ObjectOf(table, number);
  // The old pile has to be looked up before Deck changes below. A card is recorded twice, in its
  // pile's list and in its own Deck, and both must agree. The card it uncovers is not turned up.
  auto& from = table.AllDeckArray[table.CardsArray[card].Deck].CardsArray;
  from.erase(std::ranges::find(from, card));
  table.AllDeckArray[pile].CardsArray.push_back(card);
  table.CardsArray[card].Deck = pile;
  table.CardsArray[card].CardStatus = 1;
  table.CardsArray[card].IsDraggable = true;
}

TEST(KlondikeCard, NumbersGiveSuitRankAndColour) {
  struct Case {
    int number;
    int type, rank, color;
    const char* face;
  };
  // The suit is the number divided by 13, the rank the remainder plus one, and odd suits are red:
  // 25 gives suit 1, remainder 12, so the king of hearts.
  for (const Case& c : {Case{0, 0, 1, 0, "spade1"},
                        {13, 1, 1, 1, "heart1"},
                        {26, 2, 1, 0, "club1"},
                        {39, 3, 1, 1, "diamond1"},
                        {51, 3, 13, 1, "diamond13"},
                        {25, 1, 13, 1, "heart13"}}) {
    Card card;
    card.InitWithNumber(c.number);
    EXPECT_EQ(card.CardType, c.type) << c.number;
    EXPECT_EQ(card.Number, c.rank) << c.number;
    EXPECT_EQ(card.CardColor, c.color) << c.number;
    EXPECT_EQ(FaceName(c.number), c.face);
  }
}

TEST(KlondikeDeal, LaysOutSevenColumnsAndTheStock) {
  const CardLogic table = RandomDeal(5);
  // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52.
  EXPECT_EQ(table.PackDeck().GetCardNums(), 24);
  EXPECT_EQ(table.WasteDeck().GetCardNums(), 0);
  for (int column = 0; column < kColumns; ++column) {
    const Deck& deck = table.AllDeckArray[kFirstColumn + column];
    ASSERT_EQ(deck.GetCardNums(), column + 1);
    for (int i = 0; i <= column; ++i) {
      EXPECT_EQ(table.CardsArray[deck.CardsArray[i]].FaceUp(), i == column) << column << " " << i;
    }
  }
  for (int pile = 0; pile < kFoundations; ++pile)
    EXPECT_EQ(table.AllDeckArray[pile].GetCardNums(), 0);
  EXPECT_EQ(table.PackDeckBg(), "pack_deck_rotate");
  EXPECT_EQ(table.Broken(), "");
  // The stock's top card is the last of the deal.
  EXPECT_EQ(table.PackDeck().GetTopCard(), 51 - 28);
}

TEST(KlondikeDeal, TheSameDealComesBackCardForCard) {
  CardLogic table = RandomDeal(8);
  const auto numbers = table.CardNumberArray;
  std::vector<int> first_columns;
  for (const int card : table.AllDeckArray[kWastePile - 1].CardsArray) {
    first_columns.push_back(table.CardsArray[card].CardNumber);
  }
  // A draw disturbs the table first, so the replay has to restore the stock as well as the order.
  table.OnClickPack();
  // The seed differs from that of the deal, so the same numbers can come back only from what the
  // table kept.
  Rng rng(99);
  table.Shuffle(true, rng);
  EXPECT_EQ(table.CardNumberArray, numbers);
  std::vector<int> again;
  for (const int card : table.AllDeckArray[kWastePile - 1].CardsArray) {
    again.push_back(table.CardsArray[card].CardNumber);
  }
  EXPECT_EQ(again, first_columns);
  table.Shuffle(false, rng);
  EXPECT_NE(table.CardNumberArray, numbers);
  EXPECT_EQ(table.Broken(), "");
}

// Taps, then what lies where: stock and waste counts, and whether the next tap turns it over.
TEST(KlondikeStock, DrawsAndTurnsOverUnderEitherRule) {
  struct Case {
    DeckRule rule;
    int taps;
    int stock, waste;
  };
  // Turning the waste over costs a tap of its own: draw-one empties the stock with tap 24, turns
  // over with 25 and draws again with 26. Draw-three does so at taps 8, 9 and 10.
  for (const Case& c : {Case{DeckRule::ONE_RULE, 24, 0, 24},
                        {DeckRule::ONE_RULE, 25, 24, 0},
                        {DeckRule::ONE_RULE, 26, 23, 1},
                        {DeckRule::THREE_RULE, 1, 21, 3},
                        {DeckRule::THREE_RULE, 8, 0, 24},
                        {DeckRule::THREE_RULE, 9, 24, 0},
                        {DeckRule::THREE_RULE, 10, 21, 3}}) {
    CardLogic table = RandomDeal(3, c.rule);
    const int first_drawn = table.PackDeck().GetTopCard();
    for (int tap = 0; tap < c.taps; ++tap) table.OnClickPack();
    EXPECT_EQ(table.PackDeck().GetCardNums(), c.stock) << c.taps;
    EXPECT_EQ(table.WasteDeck().GetCardNums(), c.waste) << c.taps;
    EXPECT_EQ(table.Broken(), "") << c.taps;
    // Turning over restores the order of the stock, so its top card is again the first one drawn.
    if (c.waste == 0) EXPECT_EQ(table.PackDeck().GetTopCard(), first_drawn) << c.taps;
  }
}

TEST(KlondikeStock, DrawThreeTakesWhatIsLeftAndThenTurnsOver) {
  CardLogic table = RandomDeal(4, DeckRule::THREE_RULE);
  // Leaves two cards, fewer than a draw of three, with the other 22 on the waste.
  while (table.PackDeck().GetCardNums() > 2) {
    Lay(table, table.CardsArray[table.PackDeck().GetTopCard()].CardNumber, kWastePile);
  }
  table.OnClickPack();
  EXPECT_EQ(table.PackDeck().GetCardNums(), 0);
  EXPECT_EQ(table.WasteDeck().GetCardNums(), 24);
  EXPECT_TRUE(table.IsNeedResetPack);
  table.OnClickPack();
  EXPECT_EQ(table.WasteDeck().GetCardNums(), 0);
  EXPECT_FALSE(table.IsNeedResetPack);
}

TEST(KlondikeStock, NothingToDrawLeavesTheTableAsItIs) {
  CardLogic table = RandomDeal(6);
  // The cards go to a foundation, not the waste, since a filled waste would give the tap something
  // to turn over.
  while (table.PackDeck().GetCardNums() > 0)
    Lay(table, table.CardsArray[table.PackDeck().GetTopCard()].CardNumber, 0);
  EXPECT_EQ(table.PackDeckBg(), "pack_deck_none");
  table.OnClickPack();
  EXPECT_EQ(table.PackDeck().GetCardNums() + table.WasteDeck().GetCardNums(), 0);
}

TEST(KlondikePiles, AcceptTheCardsThatTheRulesAllow) {
  CardLogic table = RandomDeal(7);
  // Empty the first column and the first foundation is empty already.
  const int column = kFirstColumn;
  // The first column was dealt a single card, so this empties it.
  Lay(table, table.CardsArray[table.AllDeckArray[column].GetTopCard()].CardNumber, kWastePile);
  struct Case {
    int under;  // -1: the pile is empty
    int card;
    bool on_column, on_foundation;
  };
  // An empty column takes a king and an empty foundation an ace of any suit, here a diamond on
  // pile 0. On a column the card must be one lower and of the other colour: a red 6 on a red 7
  // fails, and so does a 6 on an 8.
  for (const Case& c : {Case{-1, Spade(13), true, false},
                        {-1, Heart(13), true, false},
                        {-1, Club(12), false, false},
                        {-1, Diamond(1), false, true},
                        {Club(7), Heart(6), true, false},
                        {Heart(7), Diamond(6), false, false},
                        {Diamond(8), Spade(6), false, false},
                        {Heart(1), Heart(2), false, true},
                        {Spade(3), Heart(2), true, false}}) {
    for (const int pile : {column, 0}) {
      // Each check gets its own copy, so the cards laid for one case do not reach the next.
      CardLogic arranged = table;
      if (c.under >= 0) Lay(arranged, c.under, pile);
      // Laid on the waste, the card is face up and on top of its pile, so a refusal is due to the
      // target.
      Lay(arranged, c.card, kWastePile);
      const int card = ObjectOf(arranged, c.card);
      EXPECT_EQ(arranged.AcceptCard(pile, card), pile == 0 ? c.on_foundation : c.on_column)
          << c.under << " " << c.card << " on " << pile;
      EXPECT_FALSE(arranged.AcceptCard(kWastePile, card));
      EXPECT_FALSE(arranged.AcceptCard(kStockPile, card));
    }
  }
}

TEST(KlondikePiles, AFoundationTakesOnlyTheTopOfAPile) {
  CardLogic table = RandomDeal(9);
  Lay(table, Spade(1), 0);
  Lay(table, Heart(3), kFirstColumn + 2);
  Lay(table, Spade(2), kFirstColumn + 2);
  Lay(table, Diamond(1), kFirstColumn + 2);
  // The two would follow the ace on pile 0, but the ace of diamonds still covers it.
  EXPECT_FALSE(table.AcceptCard(0, ObjectOf(table, Spade(2))));
  EXPECT_EQ(table.MoveCard(ObjectOf(table, Diamond(1)), 1), MoveResult::ToFoundation);
  EXPECT_TRUE(table.AcceptCard(0, ObjectOf(table, Spade(2))));
}

TEST(KlondikeMoves, ARunGoesAlongAndTheCardUnderItTurnsUp) {
  CardLogic table = RandomDeal(11);
  const int from = kFirstColumn + 3;
  const int target = kFirstColumn + 5;
  const int covered = table.AllDeckArray[from].GetTopCard();
  Lay(table, Spade(9), target);
  Lay(table, Diamond(8), from);
  Lay(table, Club(7), from);
  const int before = table.AllDeckArray[from].GetCardNums();
  // Lay leaves the card under it face up, so it is turned down by hand; otherwise the check below
  // would pass without MoveCard turning anything.
  table.CardsArray[covered].CardStatus = 0;
  table.CardsArray[covered].IsDraggable = false;
  EXPECT_EQ(table.MoveCard(ObjectOf(table, Diamond(8)), target), MoveResult::ToTableau);
  EXPECT_EQ(table.AllDeckArray[from].GetCardNums(), before - 2);
  EXPECT_EQ(table.AllDeckArray[from].GetTopCard(), covered);
  EXPECT_TRUE(table.CardsArray[covered].FaceUp());
  const auto& moved = table.AllDeckArray[target].CardsArray;
  // The run keeps its order, with the 8 under the 7.
  EXPECT_EQ(table.CardsArray[moved[moved.size() - 2]].CardNumber, Diamond(8));
  EXPECT_EQ(table.CardsArray[moved.back()].CardNumber, Club(7));
  // The 7 already lies in this pile, so a move to it is refused.
  EXPECT_EQ(table.MoveCard(ObjectOf(table, Club(7)), target), MoveResult::Refused);
}

TEST(KlondikeHints, ListEveryMoveInDealOrderAndPileOrder) {
  CardLogic table = RandomDeal(13);
  // All four foundations are empty, so the ace must be hinted once for each of them, in pile
  // order.
  Lay(table, Spade(1), kFirstColumn + 4);
  const std::vector<HintElement> hints = table.GenerateHints();
  const int ace = ObjectOf(table, Spade(1));
  std::vector<int> to_ace_piles;
  for (const HintElement& hint : hints) {
    if (hint.HintCard == ace) to_ace_piles.push_back(hint.ToPile);
  }
  EXPECT_EQ(to_ace_piles, (std::vector<int>{0, 1, 2, 3}));
  for (size_t i = 1; i < hints.size(); ++i) {
    // HintCard is an object's index; equal neighbours are one card with several targets.
    EXPECT_LE(hints[i - 1].HintCard, hints[i].HintCard);
  }
  for (const HintElement& hint : hints) EXPECT_TRUE(table.AcceptCard(hint.ToPile, hint.HintCard));
}

TEST(KlondikeWin, EndsWithTheFiftySecondCardOnTheFoundations) {
  CardLogic table = RandomDeal(17);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      // Leaves out the king of diamonds, so 51 cards lie on the foundations and the win is still
      // open.
      if (suit == 3 && rank == 13) break;
      Lay(table, suit * 13 + rank - 1, suit);
    }
  }
  EXPECT_FALSE(table.CheckWinGame());
  // The king may be face down in a column or the stock; on the waste it can be moved.
  Lay(table, Diamond(13), kWastePile);
  EXPECT_EQ(table.MoveCard(ObjectOf(table, Diamond(13)), 3), MoveResult::ToFoundation);
  EXPECT_TRUE(table.CheckWinGame());
}

TEST(KlondikeClock, ShowsMinutesThatWrapEachHourAndLongTimesWithHours) {
  EXPECT_EQ(ClockText(307), "05:07");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this clock drops the hour, the long one
  // shows it.
  EXPECT_EQ(ClockText(3725), "02:05");
  EXPECT_EQ(LongTimeText(3725), "01:02:05");
  EXPECT_EQ(LongTimeText(95), "00:01:35");
}

TEST(KlondikePlayer, WinsAFairShareOfDealsUnderEitherRule) {
  for (const auto& [rule, at_least] :
       {std::pair{DeckRule::ONE_RULE, 200}, {DeckRule::THREE_RULE, 30}}) {
    // Created anew for each rule, so the deals of one do not depend on how many numbers the other
    // drew.
    Rng rng(20261229);
    const int won = WonDeals(rule, 1000, rng);
    std::printf("draw %s: %d of 1000 deals won\n", rule == DeckRule::ONE_RULE ? "one" : "three",
                won);
    // The floors are 200 and 30 wins in 1000 deals. The seed is fixed, so a changed count points
    // to changed play or dealing and not to luck.
    EXPECT_GE(won, at_least);
  }
}

}  // namespace
}  // namespace merivalo::klondike
