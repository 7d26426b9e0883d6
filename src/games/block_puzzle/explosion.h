#pragma once

#include <array>

#include "engine/render/graphic.h"

namespace merivalo::block_puzzle {

// A bolt's two ends, in world space.
struct LightningCoords {
  Vec2 start;
  Vec2 end;
};

// The four flickering bolts of a lightning that goes off.
class GameOverLightning : public Graphic {
 public:
  // The bolts leave `source`, and their ends have run `progress` of the way along the edges of
  // `board`, clockwise.
  void Aim(Vec2 source, Rect board, float progress);

  void Draw(Painter& painter) const override;

 private:
  std::array<LightningCoords, 4> lightningsSystems_;
};

}  // namespace merivalo::block_puzzle
