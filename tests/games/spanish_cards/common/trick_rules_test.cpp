/*
 * Checks who wins a trick, which card swaps for the face-up trump and which answers Tute allows,
 * against tables of cards.
 */
#include "games/spanish_cards/common/trick_rules.h"

#include <gtest/gtest.h>

#include "games/spanish_cards/notation.h"

namespace merivalo::spanish_cards::UtilidadesBrisca {
namespace {

TEST(TrickRules, ATrumpBeatsTheSuitLedWhichBeatsAnyOther) {
  // Oros are trumps, and the number is the index of the winning card. Rank does not follow the
  // printed number: a 3 beats a 12.
  const std::pair<const char*, int> kTricks[] = {{"1c 2o", 1},  {"3c 1e", 0},  {"12c 11c", 0},
                                                 {"7c 10c", 1}, {"12c 3c", 1}, {"3o 1o", 1},
                                                 {"2o 1c", 0},  {"2c 4c", 1}};
  for (const auto& [trick, winner] : kTricks) {
    EXPECT_EQ(IBazaGanadora(CardsFrom(trick), Carta::ePalo::oros), winner) << trick;
  }
}

TEST(TrickRules, TheSevenSwapsForATrumpWithPointsAndTheTwoForOneWithout) {
  for (const auto& [face_up, swap] :
       {std::pair{"1o", "7o"}, {"10b", "7b"}, {"7o", "2o"}, {"4c", "2c"}}) {
    EXPECT_EQ(SwapCardFor(CardFrom(face_up)), CardFrom(swap)) << face_up;
  }
}

TEST(TrickRules, ATuteAnswerMustBeatOrElseFollowOrElseTrump) {
  // Bastos are trumps. Against 5c only 3c is legal, as 4c does not beat it and 1b may not trump
  // while copas are held. Against 10o either trump will do.
  const struct {
    const char *led, *hand, *legal;
  } kCases[] = {{"5c", "3c 4c 1b 12o", "3c"},   {"1c", "3c 2b", "3c"},
                {"10o", "2b 12b 1c", "2b 12b"}, {"4e", "1o 5c", "1o 5c"},
                {"11b", "7b 12b", "12b"},       {"1o", "", ""}};
  for (const auto& [led, hand, legal] : kCases) {
    EXPECT_EQ(TuteCartasPuedoTirar(CardFrom(led), CardsFrom(hand), Carta::ePalo::bastos),
              CardsFrom(legal))
        << led << " against " << hand;
  }
}

}  // namespace
}  // namespace merivalo::spanish_cards::UtilidadesBrisca
