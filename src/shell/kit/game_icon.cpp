/*
 * Draws a logo on a slab, with all its measures taken from the width.
 */
#include "shell/kit/game_icon.h"

#include "engine/render/painter.h"
#include "shell/kit/slab.h"
#include "shell/root/so_game.h"

namespace merivalo {

void GameIcon::Show(const SO_Game& game) {
  logo = game.GameLogo_Menu;
  face = game.color;
}

void GameIcon::Draw(Painter& painter) const {
  if (!logo) return;
  const Rect whole = object().LocalRect();
  const float side = whole.Width();
  const float lip = side * 0.045f;
  DrawSlab(painter, whole, face, side * 0.21f, lip);
  // Gloss and logo are placed on the face above the lip: at 100 wide, the lip takes 4.5 and the
  // logo is inset by 12.
  const Rect top = whole.Inset({.bottom = lip});
  painter.DrawSprite("kit/gloss", {top.At({0.07, 0.71}), top.At({0.29, 0.93})});
  painter.DrawSprite(logo, top.Inset(side * 0.12f));
}

}  // namespace merivalo
