#pragma once

#include "engine/render/graphic.h"
#include "games/snakes_and_ladders/rules.h"

namespace merivalo::snakes_and_ladders {

// The hundred squares with their numbers, the ladders and the snakes, in one graphic.
class BoardView : public Graphic {
 public:
  static constexpr Vec2 kSize{336, 336};

  // The middle of square `index` in the board's space; a token sits to one side of it.
  Vec2 CenterOf(int index) const;
  Vec2 TokenPlace(int index, bool human) const;

  void Draw(Painter& painter) const override;

 private:
  float Pitch() const;
};

}  // namespace merivalo::snakes_and_ladders
