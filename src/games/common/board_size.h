#pragma once

#include <optional>
#include <string_view>

#include "engine/core/grid.h"
#include "engine/core/strings.h"

namespace merivalo {

// The board size that the settings keep for SOS and dots and boxes alike, as "7x7": the count
// across, the letter x, the count up. Each game reads it in its own units and range.
inline constexpr char kBoardSizeKey[] = "tablero";
inline constexpr char kDefaultBoardSize[] = "7x7";

// Absent unless the whole of `text` is such a size, with both counts from `least` to `most`.
inline std::optional<GridShape> ParseBoardSize(std::string_view text, int least, int most) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> across = ParseNumber<int>(text.substr(0, x));
  const std::optional<int> up = ParseNumber<int>(text.substr(x + 1));
  const auto fits = [&](std::optional<int> count) {
    return count && *count >= least && *count <= most;
  };
  if (!fits(across) || !fits(up)) return std::nullopt;
  return GridShape{*across, *up};
}

}  // namespace merivalo
