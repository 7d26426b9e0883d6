#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace merivalo::tile_match {

struct ConstantsOn {
  static constexpr int ROWS = 10;
  static constexpr int COLS = 6;
  // The number of different pictures in a re-deal, as a share of the tiles that are left.
  static constexpr float IMAGE_AMOUNT = 0.3f;
};

// Tiles are numbered row by row, from the top left.
inline constexpr int kTileCount = ConstantsOn::ROWS * ConstantsOn::COLS;
// Which of them are still on the board.
using TileSet = std::bitset<kTileCount>;

namespace Pathfinding {

// The graph has a node for each tile, and a ring of nodes around them that is always free.
inline constexpr int kGraphRows = ConstantsOn::ROWS + 2;
inline constexpr int kGraphCols = ConstantsOn::COLS + 2;
inline constexpr int kMaxSegments = 3;

// A place in the graph.
struct RowCol {
  int row_ = 0;
  int col_ = 0;

  bool operator==(const RowCol&) const = default;
  bool IsInPath(const std::vector<RowCol>& path) const;
};

using Path = std::vector<RowCol>;

// How long a line is, in steps, and how many straight parts it has.
struct Result {
  int joints_ = 0;
  int segments_ = 0;
};

class Graph;

// A place and its links: to the left, top, right and bottom, the order in which lines are tried.
struct Node {
  RowCol rowCol_;
  std::array<std::optional<RowCol>, 4> adjacents_;

  // Extends `path` through this node to `target` by the line with the fewest segments, then the
  // fewest steps, then the earliest links. Without a line it leaves `path` empty.
  std::optional<Result> GetPath(RowCol target, const Graph& allNodes, const TileSet& allPieces,
                                Path& path) const;
  bool IsAdjacent(RowCol rowCol) const;
  static int GetSegmentAmount(const Path& path);
};

// Every node, linked to its neighbours. Whether one can be crossed is asked of the tiles.
class Graph {
 public:
  Graph() { CreateGraph(); }

  const Node& At(RowCol place) const { return nodes_[place.row_][place.col_]; }
  static bool AreAdjacent(RowCol node1, RowCol node2);

 private:
  void CreateGraph();

  std::array<std::array<Node, kGraphCols>, kGraphRows> nodes_;
};

constexpr RowCol GetPieceNode(int tile) {
  return {tile / ConstantsOn::COLS + 1, tile % ConstantsOn::COLS + 1};
}
// False on the ring.
constexpr bool HasNodePiece(RowCol node) {
  return node.row_ >= 1 && node.row_ <= ConstantsOn::ROWS && node.col_ >= 1 &&
         node.col_ <= ConstantsOn::COLS;
}
constexpr std::optional<int> GetPieceFromNode(RowCol node) {
  if (!HasNodePiece(node)) return std::nullopt;
  return (node.row_ - 1) * ConstantsOn::COLS + node.col_ - 1;
}

// Keeps only the two ends of a line and the places where it turns.
void SimplifyPathBySegments(Path& path);

}  // namespace Pathfinding
}  // namespace merivalo::tile_match
