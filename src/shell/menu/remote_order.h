#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace merivalo {

// A tile's place in the grid, as the remote order gives it.
struct OrderedTile {
  int position;
  // In the list of names that was matched.
  int tile;

  bool operator==(const OrderedTile&) const = default;
};

// Matches an order, one name to a line and in any case, against the tiles' names, in one pass.
// The first line that names a tile gives it its place; blank lines keep theirs. The text comes
// from outside and may be long, so only its first kMostNamedLines lines that are not blank are
// read, and what names no tile is logged once.
std::vector<OrderedTile> MatchOrder(std::string_view order, std::span<const std::string> names);

inline constexpr int kMostNamedLines = 1024;

// The same, kept for the engine's life, so that a menu's every visit matches the order only once.
const std::vector<OrderedTile>& MatchOrderOnce(const std::string& order,
                                               const std::vector<std::string>& names);

}  // namespace merivalo
