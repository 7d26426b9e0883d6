#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace merivalo {

struct SO_Game;

// A game's logo on a glossy slab of its colour, at any size. Without a logo it draws nothing.
class GameIcon : public Graphic {
 public:
  GameIcon() = default;
  GameIcon(Sprite logo, Color face) : logo(logo), face(face) {}

  void Show(const SO_Game& game);

  Sprite logo;
  Color face;

  void Draw(Painter& painter) const override;
};

}  // namespace merivalo
