#pragma once

#include <string>

#include "engine/core/random.h"
#include "games/tile_match/pathfinding.h"

namespace merivalo::tile_match {

// What a tile shows is the number of a picture, or one of these.
inline constexpr int kNoTile = -1;
inline constexpr int kCrown = -2;

inline constexpr int kPicturesInDeal = 18;
// The shuffle draws single bytes.
inline constexpr int kMaxPictures = 255;

using Faces = std::array<int, kTileCount>;

// Two tiles, by their numbers.
struct Pair {
  int first = 0;
  int second = 0;

  bool operator==(const Pair&) const = default;
};

// The tiles that are left, and the pictures on them. `strong` is the generator for shuffles.
class Board {
 public:
  // It starts empty. There are 1 to kMaxPictures pictures to choose from.
  explicit Board(int picture_count);
  Board(int picture_count, const Faces& faces);

  int Face(int tile) const { return faces_[tile]; }
  int ActivePieces() const { return static_cast<int>(standing_.count()); }

  // Fills the board with pairs. With a generator for `crowns`, some of them become crowns.
  void Deal(Rng& strong, Rng* crowns = nullptr);
  // Gives new pictures, and no crowns, to the tiles that are left.
  void ReplacePieces(Rng& strong);
  // Re-deals until a pair can be removed; after `attempts` it moves one picture to make such a
  // pair.
  void SecurePair(Rng& strong, int attempts = 100);
  void Remove(Pair pair);

  // The corners of the line that joins two equal tiles. Empty when they differ or there is none.
  Pathfinding::Path Join(Pair pair) const;
  // The first pair, in reading order, that can be removed.
  std::optional<Pair> CheckFeasiblePair() const;

 private:
  void RandomizeSprites(Rng& strong);
  // `tiles` faces in pairs that take turns among the first `kinds` pictures.
  std::vector<int> Pairs(int tiles, int kinds) const;
  void Lay(std::vector<int> faces, Rng& strong);
  Pathfinding::Path LineBetween(Pair pair) const;
  std::optional<Pair> FirstJoinable(bool only_equal) const;

  Pathfinding::Graph graph_;
  std::vector<int> pictures_;
  Faces faces_;
  TileSet standing_;
};

// "mm:ss", or "hh:mm:ss" from an hour on.
std::string GetTimeString(float timeInSeconds);

}  // namespace merivalo::tile_match
