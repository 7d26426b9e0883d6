/*
 * Checks which card the computer leads or answers with in Tute, for chosen hands with oros as
 * trumps.
 */
#include "games/spanish_cards/tute/opponent.h"

#include "games/spanish_cards/notation.h"
#include "support/engine_test.h"

namespace merivalo::spanish_cards::tute {
namespace {

TEST(TuteOpponent, LeadsTheBestRemainingCardOfAPlainSuit) {
  const LogCapture quiet;
  const struct {
    // With 1c and 3c gone, 12c is the best card left in its suit and is led. While 3c is still out
    // it could be beaten, so 2b is led instead.
    const char *played_before, *hand, *lead;
  } kCases[] = {{"1c 3c", "5e 12c 2b", "12c"},
                {"1c 3e", "5e 12c 2b", "2b"},
                {"", "1o 5e 4c", "4c"},
                {"", "3c 1c 1e", "1c"}};
  for (const auto& [played_before, hand, lead] : kCases) {
    Ctrl_IaTute opponent;
    opponent.lCartasTiradas = CardsFrom(played_before);
    EXPECT_EQ(opponent.Choose({CardsFrom(hand), Carta::ePalo::oros}), CardFrom(lead)) << hand;
  }
}

TEST(TuteOpponent, AnswersLegallyByRuleAndAtRandom) {
  const LogCapture quiet;
  const TrickTurn turn{CardsFrom("2e 4c 6c 2o"), Carta::ePalo::oros, CardFrom("5c")};
  // 6c is the only legal card: it beats 5c, 4c does not, and 2o may not trump while copas are
  // held.
  EXPECT_EQ(Ctrl_IaTute().Choose(turn), CardFrom("6c"));
  Rng rng(2);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Ctrl_IaTute().ChooseAtRandom(turn, rng), CardFrom("6c"));
}

}  // namespace
}  // namespace merivalo::spanish_cards::tute
