/*
 * Plays the tile game in the running app by tapping tiles and buttons, then checks the board, the
 * marks, the clock and the stored record. The fixture starts a match before the test body runs,
 * and Game() looks up the live match on each call, so it also fits after a new deal. Moves and
 * WayToADeadEnd plan pairs on Board values, and the tests replay them as taps. Session waits stand
 * for the time that the clock, the pause and the advertisements depend on.
 */
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "games/tile_match/board_view.h"
#include "games/tile_match/controller.h"
#include "games/tile_match/piece_view.h"
#include "games/tile_match/scene_manager.h"
#include "services/ads/ads_manager.h"
#include "shell/root/game_manager.h"
#include "support/challenge_test.h"

namespace merivalo::tile_match {
namespace {

constexpr const char* kBestKey = GameManager::PP_Onet_Record_________;
constexpr const char* kGotBestKey = GameManager::PP_Onet_gotRecord______;

// Lists each joinable pair once, lower tile first, because `second` starts above `first`. An empty
// result means a cleared board or a stuck one.
std::vector<Pair> Moves(const Board& board) {
  std::vector<Pair> moves;
  for (int first = 0; first < kTileCount; ++first) {
    if (board.Face(first) == kNoTile) continue;
    for (int second = first + 1; second < kTileCount; ++second) {
      if (!board.Join({first, second}).empty()) moves.push_back({first, second});
    }
  }
  return moves;
}

// Moves that leave tiles but no pair. Empty when none were found.
std::vector<Pair> WayToADeadEnd(const Board& start) {
  Rng rng(1);
  for (int attempt = 0; attempt < 20; ++attempt) {
    Board board = start;
    std::vector<Pair> way;
    // Takes random pairs until none joins. A cleared board is a failed attempt, so the next one
    // starts from a fresh copy of `start`.
    for (auto moves = Moves(board); !moves.empty(); moves = Moves(board)) {
      board.Remove(way.emplace_back(rng.Pick(moves)));
    }
    if (board.ActivePieces() > 0) return way;
  }
  return {};
}

class TileMatch : public ChallengeTest {
 protected:
  void SetUp() override { Deal(); }

  void Deal() {
    ASSERT_TRUE(StartGame("Onet"));
    ASSERT_TRUE(session->WaitUntil([] { return Game().Playing(); }));
  }

  static const ON_Game& Game() { return *ON_GameManager::Instance->game_; }
  static Pair NextPair() { return Game().Tiles().CheckFeasiblePair().value(); }
  static std::vector<int> Marked() {
    std::vector<int> tiles;
    for (int tile = 0; tile < kTileCount; ++tile) {
      if (Game().Tiles().Face(tile) != kNoTile && Game().View().Piece(tile).Marked()) {
        tiles.push_back(tile);
      }
    }
    return tiles;
  }

  void Tap(int tile) { ASSERT_TRUE(session->Tap(Game().View().Piece(tile).object())); }
  void Remove(Pair pair) {
    Tap(pair.first);
    Tap(pair.second);
  }
  void ClearTheBoard() {
    // Clearing can run into a re-deal, so each turn waits for play to resume and asks for a new
    // pair. A failed ASSERT inside Tap returns from Tap alone; HasFatalFailure is what then ends
    // this loop.
    while (Game().Tiles().ActivePieces() > 0 && !HasFatalFailure()) {
      ASSERT_TRUE(session->WaitUntil([] { return Game().Playing(); }));
      Remove(NextPair());
    }
    session->Wait(0.1f);
  }
};

TEST_F(TileMatch, AWrongSecondTileBecomesTheSelectionAndARightOneTakesThePair) {
  const Pair pair = NextPair();
  int other = 0;
  while (Game().Tiles().Face(other) == Game().Tiles().Face(pair.first)) ++other;
  for (const int tile : {other, other, pair.first}) {
    Tap(tile);
    EXPECT_EQ(Marked(), std::vector{tile});
  }
  // Counted before the second tap, because that tap takes away the tiles that Join looks at.
  const size_t corners = Game().Tiles().Join(pair).size();
  Tap(pair.second);
  EXPECT_EQ(Game().Tiles().ActivePieces(), kTileCount - 2);
  EXPECT_FALSE(session->CanTap(Game().View().Piece(pair.first).object()));
  EXPECT_EQ(FindAll("Point").size(), corners);
  session->Wait(0.8f);
  EXPECT_TRUE(FindAll("Point").empty());
}

TEST_F(TileMatch, TheClockCountsNeitherPausesNorRedeals) {
  std::vector<Pair> way = WayToADeadEnd(Game().Tiles());
  for (int deal = 0; way.empty() && deal < 20; ++deal) {
    Deal();
    way = WayToADeadEnd(Game().Tiles());
  }
  ASSERT_FALSE(way.empty());
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(60);
  ASSERT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().Playing(); }));
  // The way was found on a copy, so the same pairs in the same order bring the live board to the
  // same dead end. If the minute of pause counted, the clock would be past 30 here.
  for (const Pair pair : way) Remove(pair);
  const float at_dead_end = Game().ElapsedTime();
  EXPECT_LT(at_dead_end, 30);

  session->Wait(1);
  EXPECT_EQ(Game().View().NoMoreMovesGroup().alpha, 1);
  // The re-deal ends behind the pause menu.
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(10);
  EXPECT_EQ(Game().ElapsedTime(), at_dead_end);
  EXPECT_EQ(Game().View().NoMoreMovesGroup().alpha, 0);
  ASSERT_TRUE(session->Tap("Resume"));
  ClearTheBoard();
  EXPECT_LT(Game().ElapsedTime(), 30);
  EXPECT_TRUE(EndPopUp());
}

TEST_F(TileMatch, OnlyABetterTimeReplacesABelievableBest) {
  const struct {
    int got;
    float stored;
    bool replaced;
  } kCases[] = {{0, 11, true}, {1, 120, true}, {1, 11, false}, {1, 9, true}, {1, NAN, true}};
  // The wait makes the match last at least 12 seconds, so it beats a stored 120 but not a stored
  // 11. The 9 is lower still and yet gives way, as NAN does, because neither is believed. With the
  // flag at 0 even the 11 is ignored.
  for (const auto& [got, stored, replaced] : kCases) {
    Prefs().SetInt(kGotBestKey, got);
    Prefs().SetFloat(kBestKey, stored);
    Deal();
    session->Wait(12);
    ClearTheBoard();
    EXPECT_EQ(Prefs().GetFloat(kBestKey), replaced ? Game().ElapsedTime() : stored) << stored;
    EXPECT_EQ(Prefs().GetInt(kGotBestKey), 1);
  }
}

TEST_F(TileMatch, OneClueIsFreeAndMoreNeedAnAdvertisementUnlessThoseAreOff) {
  const auto clue = [] { return std::vector{NextPair().first, NextPair().second}; };
  Tap(kTileCount - 1);
  ASSERT_TRUE(session->Tap("Clue"));
  EXPECT_EQ(Marked(), clue());
  Tap(kTileCount - 1);
  EXPECT_EQ(Marked(), std::vector{kTileCount - 1});

  // One second of the advertisement earns nothing and six earn the clue. The short one runs first,
  // while the single mark left by the tap above still differs from a clue.
  for (const float seconds_watched : {1.f, 6.f}) {
    ASSERT_TRUE(session->TapWhenReady("Clue"));
    session->Wait(seconds_watched);
    ASSERT_TRUE(session->Tap("Close"));
    session->Wait(0.5f);
    EXPECT_EQ(Marked() == clue(), seconds_watched > 5);
  }

  // Takes the pair that is still marked, so that the last check cannot pass on old marks.
  Remove(NextPair());
  Orvendel::AdsManager::Instance->RemoveAds();
  session->Step();
  ASSERT_TRUE(session->Tap("Clue"));
  EXPECT_EQ(Marked(), clue());
}

TEST_F(TileMatch, ATimeChallengeIsMetOnlyWithinItsTime) {
  StartWithChallenge(MiniGames::ONET, Reto::etipoReto::onet_tiempo, 30);
  // The late match comes first: 31 seconds miss the limit of 30 and leave the count at 0, before
  // the quick match raises it to 1.
  for (const bool in_time : {false, true}) {
    Deal();
    if (!in_time) session->Wait(31);
    ClearTheBoard();
    EXPECT_EQ(RetosManager::Instance->CompletedToday(), in_time ? 1 : 0);
  }
}

TEST_F(TileMatch, InCrownRushAPairOfCrownsPaysOneAndNoTimeIsStored) {
  CrownRushManager& rush = *CrownRushManager::Instance;
  rush.activo = true;
  const auto crown_pair = [] {
    for (const Pair pair : Moves(Game().Tiles())) {
      if (Game().Tiles().Face(pair.first) == kCrown) return std::optional(pair);
    }
    return std::optional<Pair>();
  };
  // SetUp dealt before the rush was switched on, and a deal may have no two crowns that join, so
  // this deals again until one does.
  for (int deal = 0; !crown_pair() && deal < 50; ++deal) Deal();
  ASSERT_TRUE(crown_pair());
  Remove(*crown_pair());
  session->Wait(1.1f);
  EXPECT_EQ(rush.iCrowns, 1);

  ClearTheBoard();
  EXPECT_EQ(rush.iJuego, 1);
  EXPECT_EQ(Prefs().GetInt(kGotBestKey), 0);
  EXPECT_FALSE(EndPopUp());
}

}  // namespace
}  // namespace merivalo::tile_match
