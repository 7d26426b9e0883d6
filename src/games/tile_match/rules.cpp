/*
 * Deals faces to the tiles, finds pairs that can be joined and removes them. A deal or re-deal
 * shuffles the picture list, builds faces in pairs, shuffles those and lays them on the standing
 * tiles. `standing_` is both the mask for laying and the obstacles for the line search, so Remove
 * updates it together with `faces_`. Deal and ReplacePieces do not check that a pair can be
 * removed; that is left to SecurePair.
 */
#include "games/tile_match/rules.h"

#include <algorithm>
#include <numeric>
#include "engine/core/calendar.h"

namespace merivalo::tile_match {
namespace {

// A roll below 100 that reaches this turns a pair into crowns.
constexpr int kCrownRoll = 86;

// Fisher-Yates on single bytes. Each is drawn from the widest range that `n` divides, so that no
// place is favoured.
void StrongShuffle(std::vector<int>& items, Rng& strong) {
  for (int n = static_cast<int>(items.size()); n > 1; --n) {
    // For n = 60 the range is 60 * 4 = 240, so each remainder comes from exactly 4 bytes. Above
    // 255 items the range would be empty.
    const int byte = strong.Range(0, n * (kMaxPictures / n));
    std::swap(items[byte % n], items[n - 1]);
  }
}

}  // namespace

Board::Board(int picture_count) : pictures_(picture_count) {
  std::iota(pictures_.begin(), pictures_.end(), 0);
  faces_.fill(kNoTile);
}

Board::Board(int picture_count, const Faces& faces) : Board(picture_count) {
  faces_ = faces;
  for (int tile = 0; tile < kTileCount; ++tile) standing_[tile] = faces[tile] != kNoTile;
}

void Board::Deal(Rng& strong, Rng* crowns) {
  RandomizeSprites(strong);
  standing_.set();
  // With at least 18 pictures to choose from, the 30 pairs give two pairs to the first 12 and one
  // to the other 6. Twins lie side by side until Lay shuffles them, which is why crowns are set
  // here, two faces at a time.
  std::vector<int> faces = Pairs(kTileCount, kPicturesInDeal);
  for (int first = 0; crowns && first < kTileCount; first += 2) {
    if (crowns->Range(0, 100) >= kCrownRoll) faces[first] = faces[first + 1] = kCrown;
  }
  Lay(std::move(faces), strong);
}

void Board::ReplacePieces(Rng& strong) {
  RandomizeSprites(strong);
  const int tiles = ActivePieces();
  // 44 tiles give 13 kinds; 2 tiles give 0, which Pairs raises to 1.
  const int kinds = static_cast<int>(static_cast<float>(tiles) * ConstantsOn::IMAGE_AMOUNT);
  Lay(Pairs(tiles, kinds), strong);
}

void Board::SecurePair(Rng& strong, int attempts) {
  for (; attempts > 0 && !CheckFeasiblePair(); --attempts) ReplacePieces(strong);
  // The last re-deal has not been tested yet.
  if (CheckFeasiblePair()) return;
  // Any two or more tiles have two places that join: at worst the tops of two columns.
  const std::optional<Pair> places = FirstJoinable(false);
  if (!places) return;
  // Finds another tile with the picture of `first` and swaps it into `second`, so the two places
  // match and the count of each picture stays the same.
  for (int twin = 0; twin < kTileCount; ++twin) {
    if (twin != places->first && faces_[twin] == faces_[places->first]) {
      return std::swap(faces_[twin], faces_[places->second]);
    }
  }
}

void Board::Remove(Pair pair) {
  for (const int tile : {pair.first, pair.second}) {
    faces_[tile] = kNoTile;
    standing_.reset(tile);
  }
}

Pathfinding::Path Board::Join(Pair pair) const {
  if (Face(pair.first) != Face(pair.second)) return {};
  Pathfinding::Path line = LineBetween(pair);
  SimplifyPathBySegments(line);
  return line;
}

std::optional<Pair> Board::CheckFeasiblePair() const { return FirstJoinable(true); }

void Board::RandomizeSprites(Rng& strong) { StrongShuffle(pictures_, strong); }

std::vector<int> Board::Pairs(int tiles, int kinds) const {
  kinds = std::clamp(kinds, 1, static_cast<int>(pictures_.size()));
  std::vector<int> faces(tiles);
  for (int index = 0; index < tiles; ++index) faces[index] = pictures_[index / 2 % kinds];
  return faces;
}

// `faces` needs an entry for each standing tile, or `next` would run past its end.
void Board::Lay(std::vector<int> faces, Rng& strong) {
  StrongShuffle(faces, strong);
  auto next = faces.begin();
  for (int tile = 0; tile < kTileCount; ++tile) {
    if (standing_[tile]) faces_[tile] = *next++;
  }
}

Pathfinding::Path Board::LineBetween(Pair pair) const {
  using Pathfinding::GetPieceNode;
  Pathfinding::Path line;
  graph_.At(GetPieceNode(pair.first)).GetPath(GetPieceNode(pair.second), graph_, standing_, line);
  return line;
}

std::optional<Pair> Board::FirstJoinable(bool only_equal) const {
  for (int first = 0; first < kTileCount; ++first) {
    if (!standing_[first]) continue;
    for (int second = first + 1; second < kTileCount; ++second) {
      // Comparing the faces first spares the line search for tiles that differ.
      if (!standing_[second] || (only_equal && Face(first) != Face(second))) continue;
      if (!LineBetween({first, second}).empty()) return Pair{first, second};
    }
  }
  return std::nullopt;
}

std::string GetTimeString(float timeInSeconds) {
  const int seconds = static_cast<int>(timeInSeconds);
  return seconds < 3600 ? FormatMinutes(seconds) : FormatHours(seconds);
}

}  // namespace merivalo::tile_match
