#pragma once

#include "engine/render/graphic.h"
#include "games/ludo/rules.h"

namespace merivalo::ludo {

// The colour of each side, green, red, blue and yellow.
Color ColorOf(LudoColor color);

// The whole board in one graphic: the four yards with their places, the ring with its start and
// star cells, each colour's column and the four finishing triangles in the middle.
class BoardView : public Graphic {
 public:
  static constexpr Vec2 kSize{336, 336};

  // The middle of a cell in the board's space.
  Vec2 CenterOf(Cell cell) const;
  float Pitch() const { return object().Size().x / static_cast<float>(kBoard.columns); }

  void Draw(Painter& painter) const override;
};

}  // namespace merivalo::ludo
