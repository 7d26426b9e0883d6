/*
 * Finds the line that joins two tiles, by trying the open nodes step by step from the start.
 * GetPath runs the search and hands back each node of the best line, which SimplifyPathBySegments
 * can then cut down to its corners. Graph supplies the neighbours of each node, and must be filled
 * by CreateGraph first.
 */
#include "games/tile_match/pathfinding.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace merivalo::tile_match::Pathfinding {
namespace {

// `at` is neither end of the path.
bool TurnsAt(const Path& path, size_t at) {
  // A turn is a change between moving along a row and along a column: (1,1), (1,2), (2,2) turns at
  // (1,2).
  return (path[at - 1].col_ == path[at].col_) != (path[at].col_ == path[at + 1].col_);
}

// Walks every line of at most three segments, depth first, and keeps the first of the best.
struct Search {
  RowCol target;
  const Graph& graph;
  const TileSet& standing;
  Path line;
  Path best_line;
  std::optional<Result> best;

  void Enter(const Node& node) {
    line.push_back(node.rowCol_);
    // Further steps can only add segments, so a line with too many is given up here.
    if (Node::GetSegmentAmount(line) <= kMaxSegments) {
      // A standing target is not passable, so Branch could not step onto it. It is reached from a
      // node beside it.
      node.IsAdjacent(target) ? Arrive() : Branch(node);
    }
    // Takes back the push above, so the caller finds its line unchanged.
    line.pop_back();
  }

  void Branch(const Node& node) {
    for (const std::optional<RowCol>& next : node.adjacents_) {
      if (next && Passable(*next) && !next->IsInPath(line)) Enter(graph.At(*next));
    }
  }

  void Arrive() {
    line.push_back(target);
    // Joints are the steps between nodes: four nodes make three.
    const Result found{static_cast<int>(line.size()) - 1, Node::GetSegmentAmount(line)};
    if (found.segments_ <= kMaxSegments && BeatsBest(found)) {
      best = found;
      best_line = line;
    }
    line.pop_back();
  }

  bool Passable(RowCol place) const {
    const std::optional<int> tile = GetPieceFromNode(place);
    return !tile || !standing[*tile];
  }

  bool BeatsBest(Result found) const {
    // Segments weigh more than length: 2 segments with 9 joints beat 3 segments with 4.
    return !best ||
           std::tie(found.segments_, found.joints_) < std::tie(best->segments_, best->joints_);
  }
};

}  // namespace

bool RowCol::IsInPath(const Path& path) const {
  return std::ranges::find(path, *this) != path.end();
}

std::optional<Result> Node::GetPath(RowCol target, const Graph& allNodes, const TileSet& allPieces,
                                    Path& path) const {
  Search search{.target = target, .graph = allNodes, .standing = allPieces, .line = path};
  search.Enter(*this);
  // Empty if nothing was found, and the result is then null.
  path = std::move(search.best_line);
  return search.best;
}

bool Node::IsAdjacent(RowCol rowCol) const { return Graph::AreAdjacent(rowCol_, rowCol); }

int Node::GetSegmentAmount(const Path& path) {
  int segments = path.empty() ? 0 : 1;
  for (size_t at = 1; at + 1 < path.size(); ++at) segments += TurnsAt(path, at) ? 1 : 0;
  return segments;
}

void Graph::CreateGraph() {
  for (int row = 0; row < kGraphRows; ++row) {
    for (int col = 0; col < kGraphCols; ++col) {
      Node& node = nodes_[row][col];
      node.rowCol_ = {row, col};
      // Neighbours beyond the edge stay unset. The order left, up, right, down is also the order
      // of the search, so it decides between equally good lines.
      if (col > 0) node.adjacents_[0] = {row, col - 1};
      if (row > 0) node.adjacents_[1] = {row - 1, col};
      if (col + 1 < kGraphCols) node.adjacents_[2] = {row, col + 1};
      if (row + 1 < kGraphRows) node.adjacents_[3] = {row + 1, col};
    }
  }
}

bool Graph::AreAdjacent(RowCol node1, RowCol node2) {
  // Exactly 1 rules out the node itself, with 0, and a diagonal neighbour, with 2.
  return std::abs(node1.row_ - node2.row_) + std::abs(node1.col_ - node2.col_) == 1;
}

void SimplifyPathBySegments(Path& path) {
  Path corners;
  for (size_t at = 0; at < path.size(); ++at) {
    // Keeps both ends and the turns: (1,1), (1,2), (1,3), (2,3) becomes (1,1), (1,3), (2,3).
    if (at == 0 || at + 1 == path.size() || TurnsAt(path, at)) corners.push_back(path[at]);
  }
  path = std::move(corners);
}

}  // namespace merivalo::tile_match::Pathfinding
