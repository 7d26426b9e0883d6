/*
 * Tests the sorting of coloured layers twice over: first the rules on bare models, then whole
 * matches played by taps in a running session. A match test opens the game, may replace its
 * bottles with Arrange, and then pours with Pour, which waits for each pour to end. Both helpers
 * reach the controller through its static instance, so a match has to be open before they are
 * called. A board is won once every bottle is full of one colour or empty, so the boards that must
 * stay in play keep at least one bottle mixed.
 */
#include "engine/prefs/prefs.h"
#include "games/bottles/bottle_view.h"
#include "games/bottles/controller.h"
#include "games/bottles/rules.h"
#include "shell/frame/ads.h"
#include "support/challenge_test.h"

namespace merivalo::bottles {
namespace {

// Bottles from their layers, bottom first.
std::vector<BottleModel> Models(std::initializer_list<std::initializer_list<int>> bottles) {
  std::vector<BottleModel> models;
  for (const auto& layers : bottles) {
    // Each bottle starts with no layers, and pouring the list in order puts its first colour at
    // the bottom. The numbers start at 20, above the colours that the tests pour.
    BottleModel& bottle = models.emplace_back(static_cast<int>(models.size()) + 20, 0);
    for (const int colour : layers) bottle.PourInInmediatly(colour);
  }
  return models;
}

TEST(BottlesRules, APourMovesTheTopRunAsFarAsThereIsRoom) {
  const auto bottles = Models({{0, 0, 0, 0}, {}, {1, 0, 0}, {2, 0}, {1}});
  // A pour moves the smaller of two counts, the run of one colour on top and the free slots of the
  // other bottle, and only onto the same colour or into an empty bottle.
  EXPECT_EQ(LayersPoured(bottles[0], bottles[1]), 4);
  EXPECT_EQ(LayersPoured(bottles[2], bottles[3]), 2) << "two of a colour, two slots free";
  EXPECT_EQ(LayersPoured(bottles[0], bottles[3]), 2);
  EXPECT_EQ(LayersPoured(bottles[2], bottles[4]), 0) << "the colours differ";
  EXPECT_EQ(LayersPoured(bottles[1], bottles[4]), 0) << "nothing to pour";
  EXPECT_EQ(LayersPoured(bottles[3], bottles[0]), 0) << "no room";
}

TEST(BottlesRules, ABottleIsCompleteWhenFullOfOneColourOrEmpty) {
  const auto bottles = Models({{3, 3, 3, 3}, {3, 3, 3}, {}});
  EXPECT_TRUE(bottles[0].IsCompleted());
  EXPECT_FALSE(bottles[1].IsCompleted());
  EXPECT_TRUE(bottles[2].IsCompleted());
  EXPECT_EQ(bottles[2].TopColor(), kEmpty);
  BottleModel poured(0, 4);
  poured.PourOutInmediatly();
  EXPECT_FALSE(poured.CheckCompleted());
}

TEST(BottlesRules, MixingKeepsEveryLayerAndLeavesTheExtraBottlesAlone) {
  std::vector<BottleModel> bottles;
  for (int i = 0; i < kBaseBottles + 2; ++i) bottles.emplace_back(i, i < kColours ? kLayers : 0);
  Rng rng(9);
  MixBottles(bottles, 75, rng);
  std::vector<int> counts(kColours);
  for (int i = 0; i < kBaseBottles; ++i) {
    // LiquidLayers is the slot of the topmost layer, counted from the top: 0 for a full bottle,
    // kLayers for an empty one. The loop from there on visits only filled slots.
    for (int slot = bottles[i].LiquidLayers(); slot < kLayers; ++slot)
      ++counts[bottles[i].Slot(slot)];
  }
  EXPECT_EQ(counts, std::vector<int>(kColours, kLayers));
  EXPECT_FALSE(bottles[8].HasContent());
  EXPECT_FALSE(bottles[9].HasContent());
}

TEST(BottlesRules, TheSearchTellsASortableBoardFromAStuckOne) {
  EXPECT_TRUE(Solvable(Models({{0, 0, 0, 0}, {1, 1, 1, 1}, {}})));
  EXPECT_TRUE(Solvable(Models({{0, 1, 0, 1}, {1, 0, 1, 0}, {}, {}})));
  EXPECT_FALSE(Solvable(Models({{0, 1, 0, 1}, {1, 0, 1, 0}}))) << "no move at all";
  // One move is left, and after it none.
  EXPECT_FALSE(Solvable(Models({{0, 1, 0, 1}, {1, 0, 1}, {2, 2, 2, 2}})));
}

// Without a search, about one mix in 170 of the long mixing could not be sorted, some of them with
// no move at all at the start.
TEST(BottlesRules, EveryMixCanBeSortedWithTheBottlesOnTheBoard) {
  // The two lengths of mixing, short and long. Each seed gives its own mix, so the seed in a
  // failure message is enough to bring that mix back.
  for (const int moves : {25, 75}) {
    for (int seed = 0; seed < 1000; ++seed) {
      std::vector<BottleModel> bottles;
      for (int i = 0; i < kBaseBottles; ++i) bottles.emplace_back(i, i < kColours ? kLayers : 0);
      Rng rng(static_cast<std::uint64_t>(seed));
      MixBottles(bottles, moves, rng);
      std::vector<const BottleModel*> shown;
      for (const BottleModel& bottle : bottles) shown.push_back(&bottle);
      EXPECT_TRUE(MovementsAvailable(shown)) << moves << " moves, seed " << seed;
      ASSERT_TRUE(Solvable(bottles)) << moves << " moves, seed " << seed;
    }
  }
}

TEST(BottlesRules, AMoveIsLeftWhileTopsMatchOrABottleIsEmpty) {
  const auto stuck = Models({{0, 1, 0, 1}, {1, 0, 1, 0}});
  EXPECT_FALSE(MovementsAvailable({&stuck[0], &stuck[1]}));
  const auto with_room = Models({{0, 1, 0, 1}, {1, 0, 1}});
  EXPECT_TRUE(MovementsAvailable({&with_room[0], &with_room[1]}));
  const auto empty = Models({{0, 1, 0, 1}, {}});
  EXPECT_TRUE(MovementsAvailable({&empty[0], &empty[1]}));
}

class BottlesMatch : public ChallengeTest {
 protected:
  static Bottles_Gamemanager& Game() { return *Bottles_Gamemanager::instance; }
  static Bottle& At(int index) { return *Game().Bottles()[index]; }

  void Open() {
    ASSERT_TRUE(StartGame("Bottles"));
    ASSERT_TRUE(session->WaitUntil([] { return Game().CanChoose(); }));
  }
  // The base bottles from their layers, bottom first; a match must be running.
  static void Arrange(std::initializer_list<std::initializer_list<int>> bottles) {
    int index = 0;
    for (const auto& layers : bottles) {
      Bottle& bottle = At(index++);
      while (bottle.HasContent()) bottle.PourOutInmediatly();
      for (const int colour : layers) bottle.PourInInmediatly(colour);
      // The layers changed without a played pour, so the bottle's completed state has to be
      // brought up to date here; the win depends on it.
      bottle.CheckCompleted(true, true);
    }
  }
  void Pour(int from, int to) {
    // A tap counts only when the match accepts a choice and no pour is under way. The first tap
    // then picks the origin and the second one starts the pour.
    ASSERT_TRUE(session->WaitUntil([] { return Game().CanChoose() && !Game().Busy(); }));
    ASSERT_TRUE(session->Tap(At(from).object()));
    ASSERT_TRUE(session->Tap(At(to).object()));
    ASSERT_TRUE(session->WaitUntil([] { return !Game().Busy(); }));
  }
};

TEST_F(BottlesMatch, TheFirstThreeMatchesAreMixedShort) {
  Open();
  EXPECT_EQ(Prefs().GetInt("BottlesMatches"), 1);
}

TEST_F(BottlesMatch, SpaceSortsAgainAndForgetsTheMovesAndTheChoice) {
  Open();
  // This leaves bottle 0 chosen, so the null origin below shows that Space dropped the choice.
  ASSERT_TRUE(session->Tap(At(0).object()));
  session->Key(Key::Space);
  EXPECT_EQ(Game().Origin(), nullptr);
  EXPECT_EQ(Game().Moves(), 0);
  for (int i = 0; i < kColours; ++i) EXPECT_TRUE(At(i).IsCompleted()) << i;
}

TEST_F(BottlesMatch, AFullBottleGoesAsOneMoveAndTheUndoBringsItBack) {
  Open();
  Arrange(
      {{0, 0, 0, 0}, {1, 2, 1, 2}, {2, 1, 2, 1}, {3, 3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}, {}, {}});
  Pour(0, 6);
  EXPECT_EQ(Game().Moves(), 1);
  EXPECT_FALSE(At(0).HasContent());
  // Slot 0 is filled, so all four layers arrived, though only one move was counted.
  EXPECT_EQ(At(6).Model().LiquidLayers(), 0);
  ASSERT_TRUE(session->TapWhenReady("Undo"));
  ASSERT_TRUE(session->WaitUntil([] { return !Game().Busy() && Game().CanChoose(); }));
  EXPECT_EQ(Game().Moves(), 0);
  EXPECT_EQ(At(0).Model().LiquidLayers(), 0);
  EXPECT_FALSE(At(6).HasContent());
}

TEST_F(BottlesMatch, TheWinComesOnceAndMeetsAChallengeOfMoreMoves) {
  StartWithChallenge(MiniGames::BOTTLES, Reto::etipoReto::bottles_movements, 3);
  ASSERT_TRUE(session->WaitUntil([] { return Game().CanChoose(); }));
  Arrange(
      {{0, 0, 0, 0}, {1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}, {}, {1}});
  // The single layer of bottle 7 completes bottle 1 and leaves 7 empty, which wins at once. One
  // move is within the challenge's 3.
  Pour(7, 1);
  ASSERT_TRUE(session->WaitUntil([] { return EndPopUp() != nullptr; }));
  EXPECT_FALSE(Game().GameActive());
  EXPECT_FALSE(Game().CanChoose()) << "no pour after the win";
  EXPECT_EQ(Prefs().GetInt("Record_bottles"), 1);
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
}

TEST_F(BottlesMatch, AnUndoDuringAPourIsRefused) {
  Open();
  Arrange(
      {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 1, 2, 1}, {3, 3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}, {}, {}});
  Pour(0, 6);
  ASSERT_TRUE(session->WaitUntil([] { return Game().CanChoose(); }));
  // No wait follows these taps, so the second pour is still running when Undo is called. The first
  // pour is there to be undone; had the call been accepted, a move would have been taken back and
  // the count would not end at 2.
  ASSERT_TRUE(session->Tap(At(1).object()));
  ASSERT_TRUE(session->Tap(At(7).object()));
  ASSERT_TRUE(Game().Busy());
  Game().Undo();
  ASSERT_TRUE(session->WaitUntil([] { return !Game().Busy(); }));
  EXPECT_EQ(Game().Moves(), 2);
}

}  // namespace
}  // namespace merivalo::bottles
