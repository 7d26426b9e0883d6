#pragma once

#include <array>

#include "engine/core/component.h"
#include "games/dominoes/rules.h"

namespace merivalo {
class CanvasGroup;
class Image;
}  // namespace merivalo

namespace merivalo::dominoes {

// A standing tile is this big in the units of the table; lying, it is turned by 90 degrees.
inline constexpr Vec2 kTileSize{PIECE_SHORT, PIECE_LONG};
// A computer's hidden tile, seen from above its edge.
inline constexpr Vec2 kQuarterSize{PIECE_SHORT, PIECE_LONG / 4};

// The face of a tile: its two halves of seven pip slots each, in the set's theme. The tiles on
// the table, in the hand, lifted, flying and in the pictures of the how-to-play pages are all one.
class TileFace : public Component {
 public:
  explicit TileFace(Tile values = {0, 0}) : values_(values) {}

  Tile Values() const { return values_; }
  void Initialize(Tile values);
  // Shows the slots of each half's value.
  void SetPoints();
  // The face and the pip colours of theme `index`.
  void SetTheme(int index);
  CanvasGroup& Group() const { return *group_; }

 private:
  void OnCreate() override;

  Tile values_;
  CanvasGroup* group_ = nullptr;
  Image* face_ = nullptr;
  std::array<std::array<Object*, 7>, 2> pointsAB_{};
};

// A tile face down: a computer's hidden tile (`quarter`) or one of the boneyard.
class TileBack : public Component {
 public:
  explicit TileBack(bool quarter) : quarter_(quarter) {}

  void SetTheme(int index);
  Image& Picture() const { return *image_; }

 private:
  void OnCreate() override;

  bool quarter_;
  Image* image_ = nullptr;
};

// The theme that the scene shows now; the first one when there is no scene manager.
int CurrentTheme();

}  // namespace merivalo::dominoes
