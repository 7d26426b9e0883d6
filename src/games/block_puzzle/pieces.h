#pragma once

#include <string_view>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/random.h"

namespace merivalo::block_puzzle {

enum class BlockColor { RED, YELLOW, PINK, BLUE, CYAN, PURPLE, GREEN };

// One orientation of a piece.
struct Version {
  // Rows from the top, such as "010/111".
  Version(std::string_view picture);

  int rows = 1;
  int cols = 0;
  // The filled ones, row by row.
  std::vector<Cell> cells;

  bool operator==(const Version&) const = default;
};

// A shape with its colour, in one of its orientations. The player cannot turn it.
struct Piece {
  BlockColor color_ = BlockColor::RED;
  std::vector<Version> squaresList_;
  int versionIndex_ = 0;

  void AddVersion(Version version) { squaresList_.push_back(std::move(version)); }
  const Version& GetSquares() const { return squaresList_[versionIndex_]; }
  void SetRandomRotation(Rng& rng);
};

// The ten shapes, from the smallest to the largest.
std::vector<Piece> CreatePieces();

}  // namespace merivalo::block_puzzle
