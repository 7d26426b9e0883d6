#include "games/common/solo_play.h"

#include <gtest/gtest.h>

#include <functional>

namespace merivalo {
namespace {

struct SoloGame {
  const char* game;
  std::function<std::unique_ptr<SoloPlay>()> make;
  int matches;
  // A match that has not ended by then is left: some never end under random moves.
  int moves_per_match;
};

void PrintTo(const SoloGame& row, std::ostream* out) { *out << row.game; }

// Every one-player game with a promise to keep has a line here.
// clang-format off
const SoloGame kGames[] = {
    {"Solitaire",  SolitairePlay,     200,  300},
    {"Bottles",    BottlesPlay,       300,  200},
    {"2048",       TwoFourEightPlay,  300, 2000},
    {"Buscaminas", MinesweeperPlay,  2000,  300},
    {"Sudoku",     SudokuPlay,       1000, 3000},
    {"Onet",       TileMatchPlay,     200,  200},
    {"Tetris",     FallingBlocksPlay, 300, 2000},
};
// clang-format on

class SoloRandomPlay : public testing::TestWithParam<SoloGame> {};

// A live match always offers a move, and the game keeps its promise after every one of them. Each
// match comes from a seed of its own, which a failure names.
TEST_P(SoloRandomPlay, EveryMoveKeepsTheGamesPromise) {
  const SoloGame& row = GetParam();
  const std::unique_ptr<SoloPlay> play = row.make();
  Rng seeds(20261229);
  for (int match = 0; match < row.matches; ++match) {
    const std::uint64_t seed = seeds.Next();
    Rng rng(seed);
    play->NewMatch(rng);
    ASSERT_EQ(play->Broken(), "") << "seed " << seed << " at the start";
    for (int move = 0; move < row.moves_per_match && !play->Over(); ++move) {
      const int offered = play->MoveCount();
      ASSERT_GT(offered, 0) << "a live match without a move, seed " << seed << " move " << move;
      ASSERT_EQ(play->Apply(rng.Range(0, offered), rng), "") << "seed " << seed << " move " << move;
      ASSERT_EQ(play->Broken(), "") << "seed " << seed << " move " << move;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EverySoloGame, SoloRandomPlay, testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace merivalo
