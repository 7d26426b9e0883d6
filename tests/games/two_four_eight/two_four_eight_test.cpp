/*
 * Checks the rules of 2048 on bare boards and then the game in the running app. The rule tests lay
 * out a Board by hand and call Slide, CanMove or DrawNewTile. The match tests press keys and
 * compare the controller's board with what the view shows, what stood before a pause or what the
 * prefs store.
 */
#include "driver/bot.h"
#include "driver/match.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/prefs/prefs.h"
#include "games/two_four_eight/board_view.h"
#include "games/two_four_eight/controller.h"
#include "shell/root/game_manager.h"
#include "support/app_test.h"

namespace merivalo::two_four_eight {
namespace {

using Row = std::array<int, numCuadrados>;

// The pair nearest the front merges first, so {0, 2, 2, 2} becomes {4, 2, 0, 0}. A merged tile
// takes no further part in the slide: {4, 4, 8, 0} stops at two eights.
TEST(TwoFourEightRules, ATileMergesOnceAndTheLeadingPairFirst) {
  // Towards the front.
  const std::pair<Row, Row> slides[] = {{{2, 2, 2, 2}, {4, 4, 0, 0}},
                                        {{4, 4, 8, 0}, {8, 8, 0, 0}},
                                        {{4, 2, 0, 2}, {4, 4, 0, 0}},
                                        {{0, 2, 2, 2}, {4, 2, 0, 0}},
                                        {{2, 4, 2, 0}, {2, 4, 2, 0}}};
  struct Way {
    int x, y;
    Row cells_from_the_front;
  };
  // Cells are listed from the edge that the tiles slide towards, so one table of rows serves four
  // directions. For y = 1 the front is cell 14 and the far end is cell 2.
  const Way ways[] = {
      {-1, 0, {4, 5, 6, 7}}, {1, 0, {7, 6, 5, 4}}, {0, -1, {2, 6, 10, 14}}, {0, 1, {14, 10, 6, 2}}};
  for (const auto& [x, y, cells] : ways) {
    const auto lay = [&](Row row) {
      Board board{};
      for (int i = 0; i < numCuadrados; ++i) board[cells[i]] = row[i];
      return board;
    };
    for (const auto& [before, after] : slides) {
      const Move move = Slide(lay(before), x, y);
      EXPECT_EQ(move.board, lay(after));
      EXPECT_EQ(move.glides.empty(), before == after);
    }
  }
}

TEST(TwoFourEightRules, AFullBoardGoesOnOnlyWithEqualNeighbours) {
  Board board{2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 4, 8};
  EXPECT_FALSE(CanMove(board));
  // Cell 15, right below, already holds 8, and one equal pair is enough on a full board.
  board[11] = 8;
  EXPECT_TRUE(CanMove(board));
}

TEST(TwoFourEightRules, OneNewTileInFiveIsAFour) {
  Board board;
  board.fill(2);
  // With one free cell, and no draw written back, all 5000 draws see the same board. One in five
  // makes 1000 fours.
  board[9] = 0;
  Rng rng(1);
  int fours = 0;
  for (int i = 0; i < 5000; ++i) {
    const NewTile tile = DrawNewTile(board, rng);
    ASSERT_EQ(tile.cell, 9);
    fours += tile.value == 4;
  }
  EXPECT_NEAR(fours, 1000, 90);
}

class TwoFourEightMatch : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame("2048")); }
  static const Board& Tiles() { return Scenes::FindComponent<Ctrl_2048>()->Tiles(); }
};

TEST_F(TwoFourEightMatch, AMoveThatEndsDuringAPauseDoesNotLiftIt) {
  session->Key(Key::Left);
  session->Key(Key::Right);
  ASSERT_TRUE(session->Tap("Pause"));
  const Board paused = Tiles();
  for (const Key key : {Key::Up, Key::Down}) {
    // The wait comes before the key, so the slide under way has time to end while the game is
    // paused.
    session->Wait(0.5f);
    session->Key(key);
  }
  EXPECT_EQ(Tiles(), paused);
}

TEST_F(TwoFourEightMatch, FastPlayLeavesEveryTileInShapeAndNoSoundBehind) {
  const auto sources = [] {
    return GameManager::Instance->object().GetAllInChildren<AudioSource>().size();
  };
  const BoardView& view = *Scenes::Find("Board")->Get<BoardView>();
  for (int round = 0; round < 10; ++round) {
    for (const Key key : {Key::Left, Key::Down, Key::Right, Key::Down}) {
      session->Key(key);
      session->WaitUntil([] { return Scenes::FindComponent<Ctrl_2048>()->TakesInput(); });
    }
    // Gives slides and merges time to settle before positions and scales are compared. From then
    // on a cell has a tile object exactly where the board holds a value.
    session->Wait(2);
    for (int cell = 0; cell < kCellCount; ++cell) {
      const Ctrl_CuadradoFondo& hollow = view.ObtCuadradoFondo(cell);
      ASSERT_EQ(hollow.Tile() != nullptr, Tiles()[cell] != 0);
      if (!hollow.Tile()) continue;
      ASSERT_EQ(hollow.Tile()->object().position, hollow.object().position);
      ASSERT_NEAR(hollow.Tile()->object().scale.x, 1, 0.001f);
    }
  }
  EXPECT_EQ(sources(), 1) << "the music's alone";
}

TEST_F(TwoFourEightMatch, OnlyABeatenRecordWins) {
  // A record of 0 falls to the first tile, while 1 << 14 is 16384, which the bot's largest tile
  // has to stay below for the loss.
  for (const int record : {0, 1 << 14}) {
    Prefs().SetInt("record_2048", record);
    EXPECT_EQ(Match(*session, "2048").Finish(), record == 0 ? Outcome::Win : Outcome::Loss);
    EXPECT_EQ(Prefs().GetInt("record_2048"), std::max(record, LargestTile(Tiles())));
    ASSERT_TRUE(StartGame("2048"));
  }
}

}  // namespace
}  // namespace merivalo::two_four_eight
