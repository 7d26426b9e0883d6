#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "games/common/turn_rules.h"

namespace merivalo::dominoes {

// The two halves of a tile, each from 0 to 6. The first is drawn on top when the tile stands.
using Tile = std::array<int, 2>;
using Tiles = std::vector<Tile>;

inline constexpr int kTopPips = 6;
inline constexpr int kSetSize = 28;
inline constexpr int kHandSize = 7;

constexpr bool IsDouble(Tile tile) { return tile[0] == tile[1]; }
constexpr int PipsOf(Tile tile) { return tile[0] + tile[1]; }
int PipsOf(const Tiles& tiles);

// Where a tile fits.
enum class DO_Branch { NONE, FIRST, LEFT, RIGHT, BOTH };
// Where a branch grows.
enum class DO_BranchDirection { LEFT, UP, RIGHT, DOWN };
enum class DO_DominoPieceOrientation { VERTICAL, HORIZONTAL };
// The side that a half of a tile faces.
enum class DO_Positions { LEFT, TOP, RIGHT, BOT };
enum class DO_Player { PLAYER, IA };
// A side that cannot play draws from the boneyard, or passes.
enum class DO_GameMode { CLASSIC, BLOCKED };

// The double-six set, smaller value first: [0,0], [0,1] … [0,6], [1,1] … [6,6].
Tiles GenerateAllPieces();

// Fisher-Yates from the end on single bytes from `next_byte`; a byte is drawn again until it lies
// below n × ⌊255 / n⌋, so that every order is equally likely.
template <class List, class Bytes>
void StrongShuffle(List& items, Bytes&& next_byte) {
  for (int n = static_cast<int>(std::size(items)); n > 1;) {
    const int fair = n * (255 / n);
    int byte = next_byte();
    while (byte >= fair) byte = next_byte();
    const int k = byte % n;
    --n;
    using std::swap;
    swap(items[k], items[n]);
  }
}

template <class List>
void StrongShuffle(List& items, Rng& strong) {
  StrongShuffle(items, [&strong] { return strong.Range(0, 256); });
}

struct Deal {
  Tiles player;
  Tiles computer;
  Tiles boneyard;
};

// The first seven tiles to the player, the next seven to the computer and the rest face down.
Deal DealOf(const Tiles& set);

// The angle that turns a tile from its rest pose (standing, first half on top) so that `value`
// faces `side`; 0 for a value that is neither half.
float RotationFor(Tile tile, DO_Positions side, int value);
DO_DominoPieceOrientation OrientationFor(DO_Positions side);

// A tile on the table, in the units of the table's container: a lying tile covers 200 x 100.
struct DO_Piece {
  Tile values_{};
  DO_DominoPieceOrientation orientation_ = DO_DominoPieceOrientation::HORIZONTAL;
  bool isTraversed = false;
  DO_BranchDirection direction_ = DO_BranchDirection::LEFT;
  Vec2 position;
  float rotation = 0;

  bool Horizontal() const { return orientation_ == DO_DominoPieceOrientation::HORIZONTAL; }
  Vec2 HalfExtent() const { return Horizontal() ? Vec2{100, 50} : Vec2{50, 100}; }
};

struct DO_OccupationRect {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  float Width() const { return maxX - minX; }
  float Height() const { return maxY - minY; }
};

inline constexpr float PIECE_LONG = 200;
inline constexpr float PIECE_SHORT = 100;
inline constexpr float MAX_WIDTH = 1000;

// The line of play: a first tile and two branches that wind outwards from it, the left one
// climbing and the right one descending, in rows of at most five tiles joined by short runs.
class PieceStructure {
 public:
  DO_Branch WherePlace(Tile tile) const;
  bool Fits(Tile tile) const { return WherePlace(tile) != DO_Branch::NONE; }
  // Lays `tile` on FIRST, LEFT or RIGHT (anything else is the right branch) and returns it.
  const DO_Piece& AddPiece(Tile tile, DO_Branch branch);

  bool Empty() const { return !first_.has_value(); }
  int PieceAmount() const { return pieceAmount; }
  // Only the first tile lies on the table.
  bool OnlyFirst() const { return first_ && branches[0].empty() && branches[1].empty(); }
  // -1 while the table is empty; [0] is the left end.
  std::array<int, 2> BranchValues() const { return branchValues; }
  DO_BranchDirection Direction(int branch) const { return branchDirections[branch]; }

  // The first tile, then the left branch and the right branch in laying order.
  std::vector<DO_Piece> Pieces() const;
  // The tile at the end of a branch: its last, or the first tile.
  const DO_Piece& EndOf(int branch) const;
  // With nothing laid, all zeros.
  DO_OccupationRect Occupation() const;
  // Where the marker of an end lies, and whether it stands (turned by 90 degrees).
  struct Mark {
    Vec2 position;
    bool turned = false;
  };
  Mark MarkOf(DO_Branch branch) const;

 private:
  void LayFirst(DO_Piece& tile);
  void LayInRow(DO_Piece& tile, int b, const DO_Piece& end);
  void LayInRun(DO_Piece& tile, int b, const DO_Piece& end);
  // Turns the branch, or both while the first row fills, once its row is full.
  void RowCheck(int b);
  DO_OccupationRect OccupationWith(const DO_Piece* extra) const;

  int pieceAmount = 0;
  std::array<int, 2> branchValues{-1, -1};
  std::array<DO_BranchDirection, 2> branchDirections{DO_BranchDirection::LEFT,
                                                     DO_BranchDirection::RIGHT};
  std::array<DO_BranchDirection, 2> branchNextDirections{DO_BranchDirection::RIGHT,
                                                         DO_BranchDirection::LEFT};
  std::array<float, 2> branchLastHorizontalYcoords{0, 0};
  std::optional<DO_Piece> first_;
  std::array<std::vector<DO_Piece>, 2> branches;
  bool isFirstLineFilled = false;
  std::array<float, 2> branchLineOccupations{0, 0};
};

// The largest scale of the chain on the table, and of a lifted or flying tile.
inline constexpr float kPieceMaxScale = 2.168f;

// The scale and place of the chain's container that bring the middle of its box to the middle of
// an area of `area` units and keep it all inside, at most `max_scale`; 1 at the origin when bare.
struct ChainFit {
  float scale = 1;
  Vec2 position;
};
ChainFit FitChain(const PieceStructure& line, Vec2 area, float max_scale = kPieceMaxScale);

// Any tile of `hand` fits.
bool CanPlay(const Tiles& hand, const PieceStructure& line);

// The player starts: with a double above the computer's best double, or, when the computer holds
// no double, with any double or a higher pip sum. Every tie goes to the computer.
bool YouStart(const Tiles& player, const Tiles& computer);

// A match to `target` points between two sides that each take the pips left in the other's hand.
// Seat 0 is the player. A move is a fitting tile of the mover's hand and, for a tile that fits
// both ends, the end; with nothing to lay, the one move draws or passes. Used by the tests.
class Match : public TurnRules {
 public:
  explicit Match(DO_GameMode mode = DO_GameMode::CLASSIC, int target = 100)
      : mode_(mode), target_(target) {}

  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override;
  int Winner() const override;
  std::string Broken() const override;
  std::string Position() const override;

  const std::array<int, 2>& Totals() const { return totals_; }

 private:
  struct Move {
    int tile;
    DO_Branch branch;
  };
  std::vector<Move> Moves() const;
  void StartRound();
  void EndRound();
  Tiles& HandOf(int seat) { return hands_[seat]; }

  DO_GameMode mode_;
  int target_;
  Rng strong_{0};
  std::array<Tiles, 2> hands_;
  Tiles boneyard_;
  PieceStructure line_;
  std::array<int, 2> totals_{};
  int mover_ = 0;
};

}  // namespace merivalo::dominoes
