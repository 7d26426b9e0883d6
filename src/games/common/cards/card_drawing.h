#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace merivalo {

// Where a piece goes, in the drawing's own units: y points down and angles turn clockwise.
struct PiecePlace {
  Vec2 at;
  float scale = 1;
  float angle = 0;
};

// An SVG picture that is put together from the pieces in assets/art/cards.
class CardDrawing {
 public:
  // The sprite called `name`, which `draw` composes unless that has been done before.
  static Sprite Compose(std::string_view name, Vec2 size,
                        const std::function<void(CardDrawing&)>& draw);

  // Shapes of the piece that have no fill of their own take `color`, such as "#D42B3F".
  void Place(std::string_view piece, PiecePlace place = {}, std::string_view color = "#000");
  // Writes digits and the letters A, J, Q and K, centred on `place`.
  void Write(std::string_view text, PiecePlace place, std::string_view color);

 private:
  void OpenGroup(PiecePlace place, std::string_view attributes);

  std::string shapes_;
};

}  // namespace merivalo
