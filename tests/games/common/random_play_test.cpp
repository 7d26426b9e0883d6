#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "games/checkers/rules.h"
#include "games/chess/rules.h"
#include "games/common/turn_rules.h"
#include "games/dominoes/rules.h"
#include "games/dots_and_boxes/rules.h"
#include "games/four_in_a_row/rules.h"
#include "games/knucklebones/rules.h"
#include "games/rummy/rules.h"
#include "games/snakes_and_ladders/rules.h"
#include "games/sos/rules.h"
#include "games/tic_tac_toe/rules.h"

namespace merivalo {
namespace {

constexpr int kMatches = 2000;

struct RulesOf {
  const char* game;
  std::function<std::unique_ptr<TurnRules>()> make;
};

void PrintTo(const RulesOf& rules, std::ostream* out) { *out << rules.game; }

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
    Rules<snakes_and_ladders::Match>("SnakesAndStairs"),
};
// clang-format on

class RandomPlay : public testing::TestWithParam<RulesOf> {};

// A live match always has a legal move, every match ends, the game's own invariant holds after
// every move, and the winner is a seat or nobody.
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
    EXPECT_LT(winner, rules->Seats()) << "seed " << seed;
  }
}

// One match, move by move: its position and its number of moves.
std::vector<std::string> Trace(TurnRules& rules, std::uint64_t seed, std::uint64_t choices) {
  Rng rng(choices);
  std::vector<std::string> trace;
  rules.NewMatch(seed);
  for (int moves = 0; !rules.Over() && moves <= rules.MoveLimit(); ++moves) {
    const int legal = rules.LegalMoveCount();
    trace.push_back(rules.Position() + " / " + std::to_string(legal));
    if (legal <= 0) break;
    rules.Apply(rng.Range(0, legal));
  }
  trace.push_back(rules.Position() + " winner " + std::to_string(rules.Winner()));
  return trace;
}

// The same seed and the same choices give the same match, also on rules that have played another
// match in between.
TEST_P(RandomPlay, TheSameSeedAndChoicesGiveTheSameMatch) {
  const std::unique_ptr<TurnRules> first = GetParam().make();
  const std::unique_ptr<TurnRules> second = GetParam().make();
  Rng rng(29);
  for (int match = 0; match < 50; ++match) {
    const std::uint64_t seed = rng.Next(), choices = rng.Next();
    Trace(*second, rng.Next(), rng.Next());
    ASSERT_EQ(Trace(*first, seed, choices), Trace(*second, seed, choices)) << "seed " << seed;
  }
}

// Where the game has an undo, going back to a kept turn gives its position and its moves again.
TEST_P(RandomPlay, AnUndoneTurnHasItsPositionAndMovesAgain) {
  const std::unique_ptr<TurnRules> rules = GetParam().make();
  Rng rng(1229);
  int undone = 0;
  for (int match = 0; match < 200; ++match) {
    rules->NewMatch(rng.Next());
    for (int moves = 0; !rules->Over() && moves < rules->MoveLimit(); ++moves) {
      if (rng.Range(0, 4) == 0 && rules->KeepTurn()) {
        const std::string kept = rules->Position();
        const int legal = rules->LegalMoveCount();
        for (int ahead = rng.Range(1, 4); ahead > 0 && !rules->Over(); --ahead) {
          rules->Apply(rng.Range(0, rules->LegalMoveCount()));
        }
        rules->UndoTurn();
        ASSERT_EQ(rules->Position(), kept);
        ASSERT_EQ(rules->LegalMoveCount(), legal);
        ASSERT_EQ(rules->Broken(), "");
        ++undone;
      }
      rules->Apply(rng.Range(0, rules->LegalMoveCount()));
    }
  }
  RecordProperty("undone", undone);
}

INSTANTIATE_TEST_SUITE_P(EveryTurnGame, RandomPlay, testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace merivalo
