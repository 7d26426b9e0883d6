#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/random.h"
#include "games/checkers/rules.h"
#include "games/chess/rules.h"
#include "games/common/turn_rules.h"
#include "games/dominoes/rules.h"
#include "games/dots_and_boxes/rules.h"
#include "games/four_in_a_row/rules.h"
#include "games/knucklebones/rules.h"
#include "games/rummy/rules.h"
#include "games/sos/rules.h"
#include "games/tic_tac_toe/rules.h"

namespace merivalo {
namespace {

constexpr int kMatches = 2000;

struct RulesOf {
  const char* game;
  std::function<std::unique_ptr<TurnRules>()> make;
};

template <class Match>
RulesOf Rules(const char* game) {
  return {game, [] { return std::make_unique<Match>(); }};
}

// Every game with turn-based rules has a line here.
// clang-format off
const RulesOf kGames[] = {
    Rules<tic_tac_toe::Match>("TicTacToe"),
    Rules<four_in_a_row::Match>("Conecta4"),
    Rules<sos::Match>("SosGame"),
    Rules<knucklebones::Match>("Knucklebones"),
    Rules<checkers::Match>("Damas"),
    Rules<rummy::Match>("Rummy"),
    Rules<dots_and_boxes::Match>("DotsAndBoxes"),
    Rules<chess::Match>("Ajedrez"),
    Rules<dominoes::Match>("Dominoes"),
};
// clang-format on

class RandomPlay : public testing::TestWithParam<RulesOf> {};

// A live match always has a legal move, every match ends, and the game's own invariant holds after
// every move.
TEST_P(RandomPlay, EveryMatchEndsAndNothingBreaks) {
  const std::unique_ptr<TurnRules> rules = GetParam().make();
  Rng rng(20261229);
  for (int match = 0; match < kMatches; ++match) {
    const std::uint64_t seed = rng.Next();
    rules->NewMatch(seed);
    int moves = 0;
    while (!rules->Over()) {
      const int legal = rules->LegalMoveCount();
      ASSERT_GT(legal, 0) << "a live match without a move, seed " << seed << " move " << moves;
      rules->Apply(rng.Range(0, legal));
      ASSERT_EQ(rules->Broken(), "") << "seed " << seed << " move " << moves;
      ASSERT_LE(++moves, rules->MoveLimit()) << "no end, seed " << seed;
    }
    const int winner = rules->Winner();
    EXPECT_GE(winner, -1) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTurnGame, RandomPlay, testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace merivalo
