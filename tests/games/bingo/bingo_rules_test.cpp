/*
 * Checks the rules of bingo without a scene: prizes, cards, the drum, the computer players,
 * scoring, standings and speeds. A prize is decided by a card's numbers and the drum's drawn
 * balls, not by the player's marks. Most prize tests share one fixed card and set up the drum by
 * hand; where chance plays a part, the generator has a fixed seed, so a run repeats exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/bingo/rules.h"

namespace merivalo::bingo {
namespace {

// Rows from the top; the middle holds the free cell.
const Carton kExample = Carton::FromRows({{{1, 16, 31, 46, 61},
                                           {2, 17, 32, 47, 62},
                                           {3, 18, 0, 48, 63},
                                           {4, 19, 34, 49, 64},
                                           {5, 20, 35, 50, 65}}});

// Moves the balls from the remaining to the drawn, as a real draw would. Each goes in at the
// front, so the last one listed is the newest.
Bingo DrumWith(std::initializer_list<int> balls) {
  Bingo drum;
  drum.Iniciar();
  for (const int ball : balls) {
    std::erase(drum.lBolasRestantes, ball);
    drum.lBolasSalidas.insert(drum.lBolasSalidas.begin(), ball);
  }
  return drum;
}

TEST(BingoPrizes, AreDecidedByTheBallsAndTheFreeCellCountsAsDrawn) {
  struct Case {
    const char* what;
    std::initializer_list<int> balls;
    std::vector<ePremio> met;
  };
  // Prizes are expected in the order of kPrizes. The outline's 16 balls fill the outer rows and
  // columns too, and so meet four prizes at once, but no diagonal, as 17, 19, 47 and 49 are
  // missing.
  const Case cases[] = {
      {"nothing yet", {}, {}},
      {"the middle row needs four balls", {3, 18, 48, 63}, {ePremio::line}},
      {"the middle column too", {31, 32, 34, 35}, {ePremio::column}},
      {"the rising diagonal", {5, 19, 47, 61}, {ePremio::diagonal}},
      {"the falling diagonal", {1, 17, 49, 65}, {ePremio::diagonal}},
      {"a row short of one ball", {3, 18, 48}, {}},
      {"the corners hold no free cell", {1, 5, 61, 65}, {ePremio::corners}},
      {"three corners are not enough", {1, 5, 61}, {}},
      {"the outline",
       {1, 2, 3, 4, 5, 20, 35, 50, 65, 64, 63, 62, 61, 46, 31, 16},
       {ePremio::line, ePremio::column, ePremio::corners, ePremio::outline}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(kExample.CalcularPremios(DrumWith(c.balls), kPrizes), c.met);
  }
}

TEST(BingoPrizes, AFullCardNeedsItsTwentyFourNumbersWhateverIsMarked) {
  std::vector<int> all;
  for (const Cell cell : kCard.Cells()) {
    if (kExample.At(cell) != 0) all.push_back(kExample.At(cell));
  }
  Bingo drum;
  drum.Iniciar();
  for (const int ball : all) drum.lBolasSalidas.push_back(ball);
  EXPECT_TRUE(kExample.SeCumplePremio(drum, ePremio::bingo));
  // Takes away 65, the number of the last cell.
  drum.lBolasSalidas.pop_back();
  EXPECT_FALSE(kExample.SeCumplePremio(drum, ePremio::bingo)) << "one number short";
  // Every mark set on an undrawn number is a wrong mark, and wins nothing.
  MarkGrid marks(kCard, true);
  // With all cells marked, the 24 numbers less 65 are right and the free cell is no error, which
  // leaves one wrong mark.
  EXPECT_EQ(WrongMarks(kExample, marks, drum).size(), 1u);
  EXPECT_EQ(WrongMarks(kExample, marks, drum).front(), (Cell{4, 4}));
}

TEST(BingoPrizes, OnlyTheAvailableAreOfferedInTheirOrder) {
  const Bingo drum = DrumWith({1, 5, 61, 65, 3, 18, 48, 63});
  const std::vector<ePremio> later{ePremio::corners, ePremio::line};
  // The result follows the order of the list passed in, here corners before line, not that of
  // kPrizes.
  EXPECT_EQ(kExample.CalcularPremios(drum, later), later);
  const std::vector<ePremio> no_line{ePremio::column, ePremio::corners};
  // The middle row is complete, but a line is no longer on offer and is left out.
  EXPECT_EQ(PrizesOf(std::span(&kExample, 1), drum, no_line), std::vector{ePremio::corners});
}

TEST(BingoPrizes, LightUpEveryFullRowButOneDiagonal) {
  const Bingo rows = DrumWith({1, 16, 31, 46, 61, 5, 20, 35, 50, 65});
  const auto lit = kExample.ObtListaCasillasPremio(rows, ePremio::line);
  // Both the top and the bottom row are full, and all their cells light up: 2 * 5 = 10.
  EXPECT_EQ(lit.size(), 10u);
  EXPECT_EQ(lit.front(), (Cell{0, 0}));
  EXPECT_EQ(lit.back(), (Cell{4, 4}));
  const Bingo both = DrumWith({5, 19, 47, 61, 1, 17, 49, 65});
  // Both diagonals are complete, yet the rising one alone is returned.
  EXPECT_EQ(kExample.ObtListaCasillasPremio(both, ePremio::diagonal), RisingDiagonal());
  EXPECT_EQ(Outline().size(), 16u);
}

TEST(BingoCards, HoldFiveDistinctNumbersOfTheirColumnAndAFreeMiddle) {
  Rng rng(17);
  for (int trial = 0; trial < 200; ++trial) {
    Carton card;
    card.IniciarAmericanoAleatorio(rng);
    EXPECT_EQ(card.At(kFreeCell), 0);
    for (int column = 0; column < 5; ++column) {
      std::set<int> seen;
      for (const Cell cell : ColumnCells(column)) {
        if (cell == kFreeCell) continue;
        const int number = card.At(cell);
        EXPECT_EQ(ColumnOf(number), column) << number;
        seen.insert(number);
      }
      // A repeated number would make the set smaller than the column; the middle column has four
      // numbers because of its free cell.
      EXPECT_EQ(seen.size(), column == 2 ? 4u : 5u);
    }
  }
}

TEST(BingoDrum, GivesEveryBallOnceNewestFirstAndThenNone) {
  Rng rng(3);
  Bingo drum;
  drum.Iniciar(kBalls);
  std::set<int> drawn;
  for (int i = 0; i < kBalls; ++i) {
    const int ball = drum.SacarBola(rng);
    EXPECT_EQ(drum.lBolasSalidas.front(), ball);
    drawn.insert(ball);
  }
  // 75 draws, 75 different values, the lowest 1 and the highest 75: together these prove that no
  // ball is missing or repeated.
  EXPECT_EQ(drawn.size(), 75u);
  EXPECT_EQ(*drawn.begin(), 1);
  EXPECT_EQ(*drawn.rbegin(), 75);
  EXPECT_EQ(drum.SacarBola(rng), -1);
  // The 0 of the free cell is not a drawn ball, so prize code has to accept that cell by itself
  // and cannot leave it to this lookup.
  EXPECT_FALSE(drum.BolaSalida(0));
}

TEST(BingoComputerPlayers, LookAtTheirCardsSixTimesInAHundred) {
  const Bingo drum = DrumWith({3, 18, 48, 63});
  BotGame bot{.lCartones = {kExample}};
  Rng rng(11);
  int looked = 0;
  constexpr int kTrials = 20000;
  for (int trial = 0; trial < kTrials; ++trial) {
    // The drum always completes the middle row, so an empty result means that the bot did not
    // look.
    looked += !bot.CalcularPremios(drum, kPrizes, rng).empty();
  }
  // 1200 are expected; the standard deviation is about 34, so 150 is wide enough for chance and
  // still tells 6 in a hundred from 5 or 7.
  EXPECT_NEAR(looked, kTrials * 6 / 100, 150);
}

TEST(BingoScoring, EveryPrizeBringsCardsAndTheFirstOnesThreeMore) {
  for (const int cards : aPremiosCartones) EXPECT_GT(cards, 0);
  // The table goes by prize: 0 is the line, 3 the corners and 5 the bingo. The three extra cards
  // come from CardsFor alone; CalcularPuntos adds up the plain table values.
  EXPECT_EQ(CardsFor(ePremio::line, true), aPremiosCartones[0] + 3);
  EXPECT_EQ(CardsFor(ePremio::bingo, false), aPremiosCartones[5]);
  const std::vector<ePremio> prizes{ePremio::line, ePremio::bingo};
  EXPECT_EQ(CalcularPuntos(prizes).points, 101);
  EXPECT_EQ(CalcularPuntos(prizes).cards, aPremiosCartones[0] + aPremiosCartones[5]);
  EXPECT_EQ(LockoutSeconds(1), 7);
  EXPECT_EQ(LockoutSeconds(2), 10);
}

TEST(BingoStandings, RankByPointsAndMarkThePrizesWon) {
  const std::vector<ePremio> mine{ePremio::line, ePremio::corners};
  BotGame bot{._name = "Player 1", .lPremios = {ePremio::column, ePremio::bingo}};
  // The bot is passed last but has 101 points against 2, so it must come out first.
  const std::vector<Standing> places = Places({IniciarUsuarioLocal("Ana", mine), IniciarBot(bot)});
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].name, "") << "a computer player's row has no name";
  EXPECT_EQ(places[0].totals.points, 101);
  EXPECT_EQ(places[1].name, "Ana");
  EXPECT_EQ(places[1].totals.points, 2);
  EXPECT_EQ(places[1].totals.cards, aPremiosCartones[0] + aPremiosCartones[3]);
  EXPECT_TRUE(places[1].won[IndexOf(ePremio::corners)]);
  EXPECT_FALSE(places[1].won[IndexOf(ePremio::bingo)]);
}

TEST(BingoSpeed, CyclesThroughTheListAndDistrustsWhatIsStored) {
  EXPECT_EQ(NextSpeed(0.5f), 1);
  EXPECT_EQ(NextSpeed(2), 0.5f);
  // A speed outside the list starts the round again at its first entry.
  EXPECT_EQ(NextSpeed(1.25f), 0.5f) << "not in the list";
  EXPECT_EQ(UsableSpeed(1.5f), 1.5f);
  EXPECT_EQ(UsableSpeed(0), kDefaultSpeed);
  EXPECT_EQ(UsableSpeed(-3), kDefaultSpeed);
  // NaN fails every ordered comparison, so a plain test for values of 0 or less would let it
  // through.
  EXPECT_EQ(UsableSpeed(std::numeric_limits<float>::quiet_NaN()), kDefaultSpeed);
  // Too high a speed is cut to the fastest, not replaced by the default.
  EXPECT_EQ(UsableSpeed(100), 2);
  SpeedPanel panel;
  EXPECT_EQ(panel.Next(), 1.5f) << "from 1, whatever was stored";
  EXPECT_EQ(panel.Next(), 2);
  EXPECT_EQ(panel.Next(), 0.5f);
  EXPECT_EQ(SpeedText(1.5f), "1.5x");
  EXPECT_EQ(SpeedText(1), "1x");
}

}  // namespace
}  // namespace merivalo::bingo
