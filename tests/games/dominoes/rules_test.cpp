/*
 * Checks the domino rules without a scene, from the set and its shuffle through the layout of the
 * chain to whole matches. Most tests grow a PieceStructure with AddPiece: FIRST opens the line,
 * and later tiles go to an end whose open value they carry. Where a tile lands depends on those
 * laid before it, so the order of the calls is part of each case. The layout tests read positions
 * in the chain's own units, and FitChain then gives the scale and shift that bring them onto a
 * table.
 */
#include "games/dominoes/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/dominoes/opponent.h"

namespace merivalo::dominoes {
namespace {

using enum DO_Branch;

TEST(DominoSet, HoldsEachPairOnceSmallerFirstAndDealsSevenSevenFourteen) {
  const Tiles set = GenerateAllPieces();
  ASSERT_EQ(set.size(), 28u);
  EXPECT_EQ(set.front(), (Tile{0, 0}));
  EXPECT_EQ(set[1], (Tile{0, 1}));
  EXPECT_EQ(set.back(), (Tile{6, 6}));
  EXPECT_TRUE(std::ranges::all_of(set, [](Tile t) { return t[0] <= t[1]; }));
  EXPECT_EQ(std::ranges::count_if(set, IsDouble), 7);
  const Deal deal = DealOf(set);
  EXPECT_EQ(deal.player.size(), 7u);
  // The player's seven tiles come off the set first, so the computer's begin at index 7.
  EXPECT_EQ(deal.computer.front(), set[7]);
  EXPECT_EQ(deal.boneyard.size(), 14u);
}

TEST(DominoSet, TheShuffleRedrawsBytesOutsideTheFairRange) {
  const struct {
    int count;
    std::vector<int> bytes;
    int used;
  } cases[] = {{2, {255, 254, 253}, 3}, {28, {252, 255, 27}, 3}, {28, {251}, 1}};
  for (const auto& c : cases) {
    std::vector<int> items(c.count);
    size_t next = 0;
    // The first pass is all that matters here; later ones get zeros.
    StrongShuffle(items, [&] { return next < c.bytes.size() ? c.bytes[next++] : 0; });
    // The zeros do not advance the index, so it counts scripted bytes only.
    EXPECT_EQ(next, c.used) << c.count;
  }
  // Every order of three comes up about as often.
  std::map<std::vector<int>, int> seen;
  Rng strong(7);
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> three{0, 1, 2};
    StrongShuffle(three, strong);
    ++seen[three];
  }
  ASSERT_EQ(seen.size(), 6u);
  // Six orders share 6000 shuffles, 1000 each; the standard deviation is about 29, so 120 allows
  // roughly four of them.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 120);
}

TEST(DominoPlacement, FitsByTheOpenEnds) {
  PieceStructure line;
  EXPECT_EQ(line.WherePlace({2, 5}), FIRST);
  line.AddPiece({2, 5}, FIRST);
  EXPECT_EQ(line.BranchValues(), (std::array{2, 5}));
  // The open ends are 2 on the left and 5 on the right. A tile may match with either half, as {0,
  // 5} does with its second.
  const struct {
    Tile tile;
    DO_Branch where;
  } cases[] = {{{1, 2}, LEFT}, {{5, 6}, RIGHT}, {{2, 5}, BOTH}, {{3, 4}, NONE}, {{0, 5}, RIGHT}};
  for (const auto& c : cases) EXPECT_EQ(line.WherePlace(c.tile), c.where) << c.tile[0] << c.tile[1];

  PieceStructure doubled;
  doubled.AddPiece({4, 4}, FIRST);
  // A lone double shows 4 at both ends, so a tile with a single 4 has a choice.
  EXPECT_EQ(doubled.WherePlace({4, 1}), BOTH);
  EXPECT_TRUE(doubled.OnlyFirst());
}

TEST(DominoPlacement, TurnsTilesByTheSideThatAValueFaces) {
  const struct {
    DO_Positions side;
    float first, second;
  } cases[] = {{DO_Positions::LEFT, 90, -90},
               {DO_Positions::TOP, 0, 180},
               {DO_Positions::RIGHT, -90, 90},
               {DO_Positions::BOT, 180, 0}};
  for (const auto& c : cases) {
    // The two halves of a tile ask for turns 180 degrees apart; a value that the tile does not
    // carry gives 0.
    EXPECT_EQ(RotationFor({1, 3}, c.side, 1), c.first);
    EXPECT_EQ(RotationFor({1, 3}, c.side, 3), c.second);
    EXPECT_EQ(RotationFor({1, 3}, c.side, 6), 0);
  }
}

// Tiles that are not doubles, laid on the left and the right end in turn.
PieceStructure PlainChain(int count) {
  Tiles rest;
  for (const Tile tile : GenerateAllPieces()) {
    // Doubles lie across a row and would change its length; {0, 1} is held back because it opens
    // the line.
    if (!IsDouble(tile) && tile != Tile{0, 1}) rest.push_back(tile);
  }
  PieceStructure line;
  line.AddPiece({0, 1}, FIRST);
  for (int i = 1; i < count; ++i) {
    // Odd steps extend the right end, even ones the left. The search takes the first match in set
    // order: {1, 2} goes right, then {0, 2} left.
    const int b = i % 2;
    const int open = line.BranchValues()[b];
    const auto tile =
        std::ranges::find_if(rest, [open](Tile t) { return t[0] == open || t[1] == open; });
    EXPECT_NE(tile, rest.end()) << i;
    // A failed EXPECT does not leave the function, so this keeps the end iterator from being
    // dereferenced.
    if (tile == rest.end()) break;
    line.AddPiece(*tile, b == 0 ? LEFT : RIGHT);
    rest.erase(tile);
  }
  return line;
}

TEST(DominoChain, TheFirstRowTakesFiveTilesThenTheBranchesTurn) {
  PieceStructure line = PlainChain(5);
  // Five lying tiles of 200 each.
  EXPECT_EQ(line.Occupation().Width(), 1000);
  EXPECT_EQ(line.Direction(0), DO_BranchDirection::UP);
  EXPECT_EQ(line.Direction(1), DO_BranchDirection::DOWN);
  // Four tiles leave it running sideways.
  EXPECT_EQ(PlainChain(4).Direction(0), DO_BranchDirection::LEFT);
}

TEST(DominoChain, AFirstDoubleStandsAndADoubleInARowLiesAcross) {
  PieceStructure line;
  EXPECT_FALSE(line.AddPiece({3, 3}, FIRST).Horizontal());
  const DO_Piece& next = line.AddPiece({3, 5}, LEFT);
  // The standing double reaches 50 from the middle and half a lying tile is 100, hence 150. That
  // tile ends at 250, and half the width of the next double makes 300.
  EXPECT_EQ(next.position, (Vec2{-150, 0}));
  EXPECT_TRUE(next.Horizontal());
  const DO_Piece& across = line.AddPiece({5, 5}, LEFT);
  EXPECT_FALSE(across.Horizontal());
  EXPECT_EQ(across.position, (Vec2{-300, 0}));
}

TEST(DominoChain, RowsLieFourHundredApartWithTheLeftBranchAbove) {
  const PieceStructure line = PlainChain(13);
  float top = -1e9f, bottom = 1e9f;
  for (const DO_Piece& tile : line.Pieces()) {
    // Without doubles in the chain, an upright tile belongs to a turn between two rows and not to
    // a row.
    if (!tile.Horizontal()) continue;
    top = std::max(top, tile.position.y);
    bottom = std::min(bottom, tile.position.y);
  }
  EXPECT_EQ(top, 400);
  EXPECT_EQ(bottom, -400);
}

TEST(DominoChain, TheMarkerOfAnEndSitsBeyondItsLastTile) {
  PieceStructure line;
  line.AddPiece({2, 5}, FIRST);
  // The tile ends 100 from the middle, which leaves 15 between its edge and the marker's position.
  EXPECT_EQ(line.MarkOf(LEFT).position, (Vec2{-115, 0}));
  EXPECT_EQ(line.MarkOf(RIGHT).position, (Vec2{115, 0}));
  EXPECT_FALSE(line.MarkOf(LEFT).turned);
}

// Two boxes overlap only if their centres are closer than their joint half extents on both axes.
// The half unit of slack lets neighbours touch: two lying tiles 200 apart reach 200, and 200 is
// not below 199.5.
bool Overlap(const DO_Piece& a, const DO_Piece& b) {
  const Vec2 gap = a.position - b.position;
  const Vec2 reach = a.HalfExtent() + b.HalfExtent();
  return std::abs(gap.x) < reach.x - 0.5f && std::abs(gap.y) < reach.y - 0.5f;
}

// Random lines of play, laid as a match would lay them: no two tiles overlap, and once fitted every
// chain lies inside its table, on tables of any shape.
TEST(DominoChain, TenThousandRandomChainsNeverOverlapAndFitTheirTable) {
  Rng rng(20261229);
  int longest = 0;
  for (int chain = 0; chain < 10000; ++chain) {
    Tiles set = GenerateAllPieces();
    rng.Shuffle(set);
    PieceStructure line;
    // Each pass lays the first tile that fits and starts again, since the open ends have changed;
    // a pass that lays nothing ends the chain. The break is also needed because erasing
    // invalidates the iterator.
    for (bool laid = true; laid;) {
      laid = false;
      for (auto tile = set.begin(); tile != set.end(); ++tile) {
        DO_Branch where = line.WherePlace(*tile);
        if (where == NONE) continue;
        // BOTH only reports a choice, so one end has to be picked before the tile is laid.
        if (where == BOTH) where = rng.Chance(0.5f) ? LEFT : RIGHT;
        line.AddPiece(*tile, where);
        set.erase(tile);
        laid = true;
        break;
      }
    }
    const auto pieces = line.Pieces();
    longest = std::max<int>(longest, pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        ASSERT_FALSE(Overlap(pieces[i], pieces[j]))
            << "chain " << chain << " tiles " << i << ", " << j;
      }
    }
    const Vec2 area{rng.Range(300.f, 1200.f), rng.Range(300.f, 1600.f)};
    const ChainFit fit = FitChain(line, area);
    ASSERT_LE(fit.scale, kPieceMaxScale);
    for (const DO_Piece& tile : pieces) {
      // Two opposite corners bound an upright box. The scale applies before the shift, and the
      // table is centred on the origin.
      for (const Vec2 corner :
           {tile.position + tile.HalfExtent(), tile.position - tile.HalfExtent()}) {
        const Vec2 shown = corner * fit.scale + fit.position;
        ASSERT_LE(std::abs(shown.x), area.x / 2 + 0.01f) << "chain " << chain;
        ASSERT_LE(std::abs(shown.y), area.y / 2 + 0.01f) << "chain " << chain;
      }
    }
  }
  // Guards the checks above against passing on short chains that hardly turn.
  EXPECT_GE(longest, 20);
}

TEST(DominoChain, ABareTableFitsAtScaleOneAndALoneTileAtMostTheLargestScale) {
  EXPECT_EQ(FitChain(PieceStructure{}, {500, 500}).scale, 1);
  PieceStructure line;
  line.AddPiece({1, 2}, FIRST);
  EXPECT_FLOAT_EQ(FitChain(line, {1000, 1000}).scale, kPieceMaxScale);
  // The tile is 200 long, so a width of 300 allows 300 / 200 = 1.5; the wider table would allow 5
  // and meets the cap instead.
  EXPECT_FLOAT_EQ(FitChain(line, {300, 1000}).scale, 1.5f);
}

TEST(DominoStarter, TiesGoToTheComputer) {
  // Any double beats a plain tile, even {0, 0} against {6, 5}, and the higher double beats the
  // lower. Without doubles {6, 5} beats {5, 4}, and {5, 6} equals {6, 5}, whichever way round it
  // is written.
  const struct {
    Tiles player, computer;
    bool you;
  } cases[] = {
      {{{6, 6}}, {{5, 5}}, true},
      {{{4, 4}}, {{5, 5}}, false},
      {{{0, 0}}, {{6, 5}}, true},
      {{{6, 5}}, {{0, 0}}, false},
      {{{6, 5}}, {{5, 6}}, false},
      {{{6, 5}, {0, 1}}, {{5, 5 - 1}}, true},
      {{{1, 2}, {2, 1}}, {{1, 1 + 1}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(YouStart(c.player, c.computer), c.you);
}

TEST(DominoOpponent, PlaysTheFirstFittingTileOfTheHighestSum) {
  PieceStructure line;
  line.AddPiece({3, 4}, FIRST);
  // {6, 6} has the highest sum but fits neither end. {3, 2} and {4, 1} both make 5, so the earlier
  // index wins; -1 means that nothing fits.
  EXPECT_EQ(ChooseTile({{6, 6}, {3, 2}, {4, 1}, {0, 3}}, line), 1);
  EXPECT_EQ(ChooseTile({{6, 6}, {5, 5}}, line), -1);
  // On an empty table every tile fits, doubles get no preference.
  EXPECT_EQ(ChooseTile({{2, 2}, {6, 1}, {3, 4}}, PieceStructure{}), 1);
}

TEST(DominoMatch, EndsAtTheTargetWithCrosswiseScores) {
  Match match(DO_GameMode::BLOCKED);
  Rng rng(5);
  for (int played = 0; played < 200; ++played) {
    match.NewMatch(rng.Next());
    while (!match.Over()) match.Apply(rng.Range(0, match.LegalMoveCount()));
    // Either seat may be the one that reaches the target, so both totals are asked.
    EXPECT_TRUE(match.Totals()[0] >= 100 || match.Totals()[1] >= 100);
  }
}

}  // namespace
}  // namespace merivalo::dominoes
