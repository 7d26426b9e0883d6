/*
 * Checks Escoba's scoring and the computer's choice of a card without starting a match. In the
 * scoring cases one player has the listed cards and the other the rest of the deck. The opponent
 * gets a hand, a table and a seeded generator, so its random search repeats from run to run.
 */
#include "games/spanish_cards/escoba/rules.h"

#include "games/spanish_cards/common/deck.h"
#include "games/spanish_cards/escoba/opponent.h"
#include "games/spanish_cards/notation.h"
#include "support/engine_test.h"

namespace merivalo::spanish_cards::escoba {
namespace {

using Play = Ctrl_IaEscoba::CartasPara15;
using UtilidadesEscoba::ObtPuntosJugadoresSinEscobas;

TEST(EscobaScore, CountsMajoritiesSweepsAndTheSevenOfCoins) {
  const struct {
    const char* taken;
    // The player's own points come first. In the first case cards, coins and sevens are split
    // evenly and score nothing, which leaves one point for 7o. In the second the other player has
    // four sevens (2), nine coins (1), 31 cards (2) and 7o (1), which makes 6.
    Points sevens, coins, cards, total;
  } kCases[] = {
      {"1o 2o 3o 4o 7o 1e 2e 3e 4e 5e 6e 7e 10e 11e 12e 1b 2b 3b 4b 5b", {}, {}, {}, {1, 0}},
      {"1o 1e 2e 3e 4e 5e 6e 1b 2b", {0, 2}, {0, 1}, {0, 2}, {0, 6}},
      {"1o 2o 3o 4o 5o 6o 7o 10o 11o 12o", {0, 1}, {2, 0}, {0, 1}, {3, 2}},
      {"7e 7b 7c", {1, 0}, {0, 2}, {0, 2}, {1, 5}},
  };
  for (const auto& [taken, sevens, coins, cards, total] : kCases) {
    SCOPED_TRACE(taken);
    const Cards mine = CardsFrom(taken);
    const Cards rest = Those(Baraja().lCartasRestantes, [&](Carta c) { return !Holds(mine, c); });
    const HandScore score = ObtPuntosJugadoresSinEscobas(mine, rest);
    EXPECT_EQ(score.sevens, sevens);
    EXPECT_EQ(score.coins, coins);
    EXPECT_EQ(score.cards, cards);
    EXPECT_EQ(score.Total(), total);
    EXPECT_EQ(ObtPuntosJugadoresSinEscobas(rest, mine).Total(), (Points{total[1], total[0]}));
  }
}

class EscobaOpponent : public testing::Test {
 protected:
  Ctrl_IaEscoba Holding(const char* hand, const char* table) {
    return {CardsFrom(hand), CardsFrom(table), rng_};
  }

 private:
  LogCapture quiet_;
  Rng rng_{4};
};

TEST_F(EscobaOpponent, PrefersTheTakeThatIsWorthMost) {
  Ctrl_IaEscoba lone = Holding("10c", "7o");
  EXPECT_EQ(lone.Choose(), (Play{CardsFrom("7o"), CardFrom("10c")}));
  EXPECT_EQ(lone.ValorarCartasPara15(lone.Choose()), 215);

  Ctrl_IaEscoba torn = Holding("4c 12o", "5e 6b");
  // Both takes make 15, as a 12 counts 10: 5+10 takes one card, while 5+6+4 clears the table.
  const Play single{CardsFrom("5e"), CardFrom("12o")};
  const Play sweep{CardsFrom("6b 5e"), CardFrom("4c")};
  const auto takes = torn.CalcularPosiblesSumasRandom(40);
  EXPECT_EQ(std::ranges::count(takes, single) + std::ranges::count(takes, sweep), 40);
  EXPECT_EQ(torn.ValorarCartasPara15(single), 5);
  EXPECT_EQ(torn.ObtMejorPosibilidad(takes), sweep);
  // This search finds just the take of one card here; the sweep comes from the random search.
  EXPECT_EQ(torn.CalcularPosiblesSumas(), Ctrl_IaEscoba::Takes{single});
}

TEST_F(EscobaOpponent, LaysACardWhenNothingMakesFifteen) {
  // The last table makes 15 by itself, but a take must include the card from the hand, and 2 with
  // 5, 10 or both is not 15.
  for (const char* table : {"", "2o 4e", "12o 5e"}) {
    EXPECT_EQ(Holding("2c", table).Choose(), (Play{{}, CardFrom("2c")})) << table;
  }
  for (const auto& [card, score] : {std::pair{"7o", -16}, {"7c", 5}, {"2o", -1}, {"12b", 15}}) {
    EXPECT_EQ(Holding(card, "10e").CalcularHeuristicoTirarCarta(CardFrom(card)), score) << card;
  }
}

}  // namespace
}  // namespace merivalo::spanish_cards::escoba
