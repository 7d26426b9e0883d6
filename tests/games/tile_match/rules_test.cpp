/*
 * Checks the rules without the app: the line between two tiles, the clue, deals and re-deals, the
 * measures of the board and the time text. Draw turns a few rows of text into a Board, and Spread
 * sums up how the pictures are shared out, so a case can be a small drawing and its expected
 * result. The path search is also compared with BruteForce, a slower and simpler solution. The
 * random tests use fixed seeds.
 */
#include "games/tile_match/rules.h"

#include <gtest/gtest.h>

#include <map>

#include "games/tile_match/geometry.h"

namespace merivalo::tile_match {
namespace {

using namespace Pathfinding;

constexpr int kPictures = 20;

// The top rows of a board: a digit is a picture and '.' a gap. Each '#', and all that is not
// drawn, is a tile without a twin.
Board Draw(const std::vector<std::string>& rows) {
  // Each drawn row needs COLS characters. A '#' on tile 7 becomes 107, above the digits, so it
  // blocks a line but pairs with nothing.
  Faces faces;
  for (int tile = 0; tile < kTileCount; ++tile) {
    const size_t row = tile / ConstantsOn::COLS;
    const char mark = row < rows.size() ? rows[row][tile % ConstantsOn::COLS] : '#';
    faces[tile] = mark == '.' ? kNoTile : mark == '#' ? 100 + tile : mark - '0';
  }
  return {kPictures, faces};
}

Pair TheOnes(const Board& board) {
  std::vector<int> tiles;
  for (int tile = 0; tile < kTileCount; ++tile) {
    if (board.Face(tile) == 1) tiles.push_back(tile);
  }
  return {tiles.at(0), tiles.at(1)};
}

// For each number of tiles, how many pictures are on that many.
std::map<int, int> Spread(const Board& board) {
  std::map<int, int> tiles, pictures;
  for (int tile = 0; tile < kTileCount; ++tile) {
    if (board.Face(tile) != kNoTile) ++tiles[board.Face(tile)];
  }
  for (const auto& [picture, count] : tiles) ++pictures[count];
  return pictures;
}

// Tries every two corners. Gives the fewest segments and then the fewest steps.
std::optional<std::pair<int, int>> BruteForce(const TileSet& standing, RowCol from, RowCol to) {
  std::optional<std::pair<int, int>> best;
  const auto attempt = [&](RowCol corner1, RowCol corner2) {
    Path line{from};
    for (const RowCol goal : {corner1, corner2, to}) {
      for (RowCol at = line.back(); at != goal; line.push_back(at)) {
        at.row_ += (goal.row_ > at.row_) - (goal.row_ < at.row_);
        at.col_ += (goal.col_ > at.col_) - (goal.col_ < at.col_);
      }
    }
    // The ends are left out because their own tiles stand. A line that doubles back over an end is
    // still rejected, for there the end is also an inner step.
    for (size_t step = 1; step + 1 < line.size(); ++step) {
      const std::optional<int> tile = GetPieceFromNode(line[step]);
      if (tile && standing[*tile]) return;
    }
    // A corner that equals the point before it makes no segment, so a straight line counts 0 + 1 +
    // 0. The comparison of pairs puts fewer segments before fewer steps.
    const std::pair found{(corner1 != from) + (corner2 != corner1) + (to != corner2),
                          static_cast<int>(line.size()) - 1};
    if (!best || found < *best) best = found;
  };
  // Here the middle leg runs along a row, in the next loop along a column. Both loops include the
  // ring, where no tile can block.
  for (int row = 0; row < kGraphRows; ++row) attempt({row, from.col_}, {row, to.col_});
  for (int col = 0; col < kGraphCols; ++col) attempt({from.row_, col}, {to.row_, col});
  return best;
}

TEST(TileMatchPath, AgreesWithBruteForceOnRandomBoards) {
  const Graph graph;
  Rng rng(1);
  int joined = 0;
  for (int round = 0; round < 3000; ++round) {
    const float density = rng.Value();
    TileSet standing;
    for (int tile = 0; tile < kTileCount; ++tile) standing[tile] = rng.Chance(density);
    const int first = rng.Range(0, kTileCount);
    // The offset is at least 1 and below kTileCount, so the second tile differs from the first.
    // Both are then made to stand, whatever the density gave.
    const int second = (first + rng.Range(1, kTileCount)) % kTileCount;
    standing.set(first).set(second);
    const RowCol from = GetPieceNode(first), to = GetPieceNode(second);

    Path line;
    const std::optional<Result> found = graph.At(from).GetPath(to, graph, standing, line);
    const auto expected = BruteForce(standing, from, to);
    ASSERT_EQ(found.has_value(), expected.has_value()) << round;
    ASSERT_EQ(line.size(), found ? found->joints_ + 1 : 0) << round;
    if (!found) continue;
    ASSERT_EQ(std::pair(found->segments_, found->joints_), *expected) << round;
    ++joined;
  }
  // Keeps both outcomes covered: more than 500 rounds with a line and more than 500 without.
  EXPECT_GT(joined, 500);
  EXPECT_LT(joined, 2500);
}

TEST(TileMatchPath, GivesTheCornersOfTheSimplestLine) {
  // Nodes count the ring, so "#11###" in the second row gives {2, 2} and {2, 3}. In "four
  // segments" both tiles reach the ring, but the way along it has one turn too many. In "the
  // shorter way" the right side takes 4 steps, while the left must go out to the ring and takes 6.
  const struct {
    const char* what;
    std::vector<std::string> rows;
    Path corners;
  } kCases[] = {
      {"neighbours", {"######", "#11###"}, {{2, 2}, {2, 3}}},
      {"straight", {"######", "1...1#"}, {{2, 1}, {2, 5}}},
      {"over the ring", {"1####1"}, {{1, 1}, {0, 1}, {0, 6}, {1, 6}}},
      {"walled in", {"1#####", "######", "##1###"}, {}},
      {"four segments", {"1#####", "#####1"}, {}},
      {"right before bottom", {"######", "#1.###", "#.1###"}, {{2, 2}, {2, 3}, {3, 3}}},
      {"left before right",
       {"######", ".1.###", ".#.###", ".1.###"},
       {{2, 2}, {2, 1}, {4, 1}, {4, 2}}},
      {"the shorter way",
       {"######", ".1.###", "##.###", ".1.###"},
       {{2, 2}, {2, 3}, {4, 3}, {4, 2}}},
  };
  for (const auto& [what, rows, corners] : kCases) {
    const Board board = Draw(rows);
    EXPECT_EQ(board.Join(TheOnes(board)), corners) << what;
  }
  EXPECT_TRUE(Draw({"12####"}).Join({0, 1}).empty());
}

TEST(TileMatchBoard, TheClueIsTheFirstPairThatJoins) {
  // The ones come first, but the second of them is walled in. The twos join over the ring, and the
  // threes touch but come later.
  EXPECT_EQ(Draw({"1#2##2", "#133##"}).CheckFeasiblePair(), (Pair{2, 5}));
  EXPECT_EQ(Draw({"12####", "21####"}).CheckFeasiblePair(), std::nullopt);
}

TEST(TileMatchBoard, ADealHasTwelveFoursAndSixTwosOrSomeCrowns) {
  Rng strong(1), crowns(2);
  Board board(kPictures);
  board.Deal(strong);
  EXPECT_EQ(Spread(board), (std::map<int, int>{{2, 6}, {4, 12}}));

  constexpr int kDeals = 500;
  int crown_tiles = 0;
  for (int deal = 0; deal < kDeals; ++deal) {
    board.Deal(strong, &crowns);
    for (const auto& [tiles, pictures] : Spread(board)) ASSERT_EQ(tiles % 2, 0);
    for (int tile = 0; tile < kTileCount; ++tile) crown_tiles += board.Face(tile) == kCrown;
  }
  // There are 500 deals of 60 tiles, so 14 percent is 4200 crowns, give or take 240.
  EXPECT_NEAR(100.0 * crown_tiles / (kDeals * kTileCount), 14, 0.8);
}

TEST(TileMatchBoard, ARedealKeepsThePlacesAndUsesFewerPictures) {
  // For 40 tiles, four pictures on two and eight on four make 8 + 32. The board starts with one
  // picture on all its places, so the spread also shows that the faces were dealt anew.
  const std::pair<int, std::map<int, int>> kCases[] = {
      {40, {{2, 4}, {4, 8}}}, {10, {{2, 1}, {4, 2}}}, {4, {{4, 1}}}, {2, {{2, 1}}}};
  Rng strong(3);
  for (const auto& [left, spread] : kCases) {
    Faces faces;
    for (int tile = 0; tile < kTileCount; ++tile) faces[tile] = tile < left ? kCrown : kNoTile;
    Board board(kPictures, faces);
    board.ReplacePieces(strong);
    EXPECT_EQ(Spread(board), spread) << left;
    for (int tile = 0; tile < kTileCount; ++tile) EXPECT_EQ(board.Face(tile) >= 0, tile < left);
  }
}

TEST(TileMatchBoard, AStuckBoardGetsAPairAlsoWhenTheRedealsRunOut) {
  Faces faces;
  faces.fill(kNoTile);
  faces[0] = faces[7] = 1;
  faces[1] = faces[6] = 2;
  Rng strong(4);
  // The two pairs cross in a square, and the way round it takes four segments. With 0 attempts
  // both pictures keep two tiles and a pair still joins; with 100 a re-deal puts one picture on
  // all four.
  for (const int attempts : {0, 100}) {
    Board board(kPictures, faces);
    ASSERT_FALSE(board.CheckFeasiblePair());
    board.SecurePair(strong, attempts);
    EXPECT_TRUE(board.CheckFeasiblePair());
    EXPECT_EQ(Spread(board),
              attempts ? (std::map<int, int>{{4, 1}}) : (std::map<int, int>{{2, 2}}));
  }
}

TEST(TileMatchGeometry, TheRingRunsCloseAroundTheTiles) {
  EXPECT_NEAR(PanelSizes::For(1000).Span(ConstantsOn::COLS), 484.2, 0.01);
  // The ring lies three quarters of a cell out from the outer tiles, not a whole one. Rows count
  // downwards while y grows upwards.
  const Vec2 gap = Vec2{-0.75, 0.75} * kDesign.cell;
  EXPECT_NEAR(Distance(PositionOf({0, 0}), PositionOf({1, 1}) + gap), 0, 0.01);
  EXPECT_NEAR(Distance(PositionOf({11, 7}), -PositionOf({0, 0})), 0, 0.01);
}

TEST(TileMatchTime, ShowsHoursOnlyFromTheFirst) {
  EXPECT_EQ(GetTimeString(95.7f), "01:35");
  // The fraction is cut off, not rounded, or this would already show an hour.
  EXPECT_EQ(GetTimeString(3599.9f), "59:59");
  EXPECT_EQ(GetTimeString(3661), "01:01:01");
}

}  // namespace
}  // namespace merivalo::tile_match
