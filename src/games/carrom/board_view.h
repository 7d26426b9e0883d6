#pragma once

#include "engine/render/graphic.h"

namespace merivalo::carrom {

// The board: a wooden frame, the pale playing surface, the four pockets, both baselines and the
// circle in the middle.
class BoardView : public Graphic {
 public:
  static constexpr float kFrame = 16;

  void Draw(Painter& painter) const override;
};

}  // namespace merivalo::carrom
