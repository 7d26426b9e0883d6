#pragma once

#include <algorithm>

#include "engine/core/math.h"
#include "games/tile_match/pathfinding.h"

namespace merivalo::tile_match {

// Every length of the play area follows from its height.
struct PanelSizes {
  // The height of the strip with the clocks, and of the panel below it.
  float strip;
  float panel;
  float cell;
  float spacing;

  static constexpr PanelSizes For(float height) {
    const float strip = 0.1f * height;
    const float grid = 0.9f * (height - strip);
    return {strip, height - strip, 0.95f * grid / ConstantsOn::ROWS,
            0.05f * grid / (ConstantsOn::ROWS - 1)};
  }

  // Of `count` cells with the gaps between them.
  constexpr float Span(int count) const {
    return static_cast<float>(count) * (cell + spacing) - spacing;
  }
};

// The panel is built for this height, and then scaled.
inline constexpr float kDesignHeight = 600;
inline constexpr PanelSizes kDesign = PanelSizes::For(kDesignHeight);

// Where a node lies, from the centre of the panel. The ring runs close around the outer tiles.
constexpr Vec2 PositionOf(Pathfinding::RowCol node) {
  const auto offset = [](int index, int count) {
    constexpr float kRingDistance = 0.75f * kDesign.cell;
    const int nearest = std::clamp(index, 1, count);
    return (static_cast<float>(2 * nearest - count - 1) / 2) * (kDesign.cell + kDesign.spacing) +
           static_cast<float>(index - nearest) * kRingDistance;
  };
  return {offset(node.col_, ConstantsOn::COLS), -offset(node.row_, ConstantsOn::ROWS)};
}

}  // namespace merivalo::tile_match
