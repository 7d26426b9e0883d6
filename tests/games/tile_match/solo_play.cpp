#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "games/common/solo_play.h"
#include "games/tile_match/rules.h"

namespace merivalo {
namespace {

using namespace tile_match;
using Pathfinding::RowCol;

bool Standing(const Board& board, int tile) { return board.Face(tile) != kNoTile; }

// What is wrong with the line shown between the two tiles of `pair`: it runs from one to the other
// in at most three straight parts, within the ring, over no tile that stands.
std::string Illegal(const Board& board, Pair pair, const Pathfinding::Path& corners) {
  using Pathfinding::GetPieceNode;
  if (corners.size() < 2 || corners.size() > Pathfinding::kMaxSegments + 1) {
    return fmt::format("a line of {} corners", corners.size());
  }
  if (corners.front() != GetPieceNode(pair.first) || corners.back() != GetPieceNode(pair.second)) {
    return "a line that does not join its tiles";
  }
  for (size_t at = 0; at + 1 < corners.size(); ++at) {
    const RowCol from = corners[at], to = corners[at + 1];
    if ((from.row_ == to.row_) == (from.col_ == to.col_)) return "a line that is not straight";
    const RowCol step{(to.row_ > from.row_) - (to.row_ < from.row_),
                      (to.col_ > from.col_) - (to.col_ < from.col_)};
    for (RowCol place = from; place != to;) {
      place = {place.row_ + step.row_, place.col_ + step.col_};
      if (place.row_ < 0 || place.row_ >= Pathfinding::kGraphRows || place.col_ < 0 ||
          place.col_ >= Pathfinding::kGraphCols) {
        return "a line beyond the ring";
      }
      const std::optional<int> tile = Pathfinding::GetPieceFromNode(place);
      if (place != corners.back() && tile && Standing(board, *tile)) {
        return fmt::format("a line across the tile {}", *tile);
      }
    }
  }
  return {};
}

// Taps on two tiles of one picture, or on any two; and when no pair is left, the re-deal that the
// game makes by itself. A pair goes only along a legal line and only as two tiles, every picture
// stands on an even number of tiles, a re-deal keeps the places, and the clue is a pair that joins.
class TileMatch : public SoloPlay {
 public:
  void NewMatch(Rng& rng) override {
    board_ = Board(rng.Range(kPicturesInDeal, 40));
    Rng crowns(rng.Next());
    board_.Deal(rng, rng.Chance(0.5f) ? &crowns : nullptr);
    board_.SecurePair(rng);
  }

  int MoveCount() const override { return static_cast<int>(Twins().size()) + 1; }

  std::string Apply(int move, Rng& rng) override {
    const std::vector<Pair> twins = Twins();
    Pair pair = move < std::ssize(twins) ? twins[move] : Pair{};
    if (move == std::ssize(twins)) {
      const std::vector<int> tiles = StandingTiles();
      pair = {rng.Pick(tiles), rng.Pick(tiles)};
      if (pair.first == pair.second) return {};
    }
    const Pathfinding::Path corners = board_.Join(pair);
    if (corners.empty()) return {};
    if (board_.Face(pair.first) != board_.Face(pair.second)) return "two pictures joined";
    if (const std::string illegal = Illegal(board_, pair, corners); !illegal.empty()) {
      return illegal;
    }
    const Board before = board_;
    board_.Remove(pair);
    for (int tile = 0; tile < kTileCount; ++tile) {
      const bool removed = tile == pair.first || tile == pair.second;
      if (board_.Face(tile) != (removed ? kNoTile : before.Face(tile))) {
        return fmt::format("the tile {} changed with the pair {} and {}", tile, pair.first,
                           pair.second);
      }
    }
    if (board_.ActivePieces() != before.ActivePieces() - 2) return "a pair took other than two";
    if (board_.ActivePieces() == 0 || board_.CheckFeasiblePair()) return {};
    board_.ReplacePieces(rng);
    board_.SecurePair(rng);
    for (int tile = 0; tile < kTileCount; ++tile) {
      if (Standing(board_, tile) != Standing(before, tile) && tile != pair.first &&
          tile != pair.second) {
        return fmt::format("a re-deal moved the tile {}", tile);
      }
    }
    return {};
  }

  bool Over() const override { return board_.ActivePieces() == 0; }

  std::string Broken() const override {
    std::map<int, int> faces;
    for (const int tile : StandingTiles()) ++faces[board_.Face(tile)];
    if (std::ssize(StandingTiles()) != board_.ActivePieces()) return "tiles counted wrongly";
    for (const auto& [face, count] : faces) {
      if (count % 2 != 0) return fmt::format("{} tiles of the picture {}", count, face);
    }
    if (board_.ActivePieces() == 0) return {};
    const std::optional<Pair> clue = board_.CheckFeasiblePair();
    if (!clue) return "a board left without a pair";
    if (board_.Face(clue->first) != board_.Face(clue->second) || board_.Join(*clue).empty()) {
      return "a clue that is no pair";
    }
    return {};
  }

 private:
  std::vector<int> StandingTiles() const {
    std::vector<int> tiles;
    for (int tile = 0; tile < kTileCount; ++tile) {
      if (Standing(board_, tile)) tiles.push_back(tile);
    }
    return tiles;
  }

  // Every two standing tiles of one picture, in either order.
  std::vector<Pair> Twins() const {
    std::vector<Pair> twins;
    const std::vector<int> tiles = StandingTiles();
    for (const int first : tiles) {
      for (const int second : tiles) {
        if (first != second && board_.Face(first) == board_.Face(second)) {
          twins.push_back({first, second});
        }
      }
    }
    return twins;
  }

  Board board_{kPicturesInDeal};
};

}  // namespace

std::unique_ptr<SoloPlay> TileMatchPlay() { return std::make_unique<TileMatch>(); }

}  // namespace merivalo
