#pragma once

#include <string_view>

#include "engine/render/graphic.h"
#include "games/snake/rules.h"

namespace merivalo::snake {

class FaceView;

// Draws a snake as one smooth body, with its corners, its bulges and its face. Its object lies on
// the middle of the board.
class SnakeView : public Graphic {
 public:
  explicit SnakeView(Ctrl_SnakeCasillaController snake) : snake(std::move(snake)) {}

  Ctrl_SnakeCasillaController snake;

  FaceView& Face() const { return *face_; }
  void SetSerpienteActiva(bool activa);
  // Plays a clip of the face, and sends a bulge down the body.
  void AnimarCara(std::string_view sAnimacion);

  void Draw(Painter& painter) const override;

 private:
  void OnCreate() override;
  void LateUpdate() override;

  // The whole outline in one colour, `grow` wider than the body and moved by `offset`.
  void DrawLayer(Painter& painter, Color color, float grow, Vec2 offset) const;
  float WidthAt(float along) const;

  FaceView* face_ = nullptr;
};

}  // namespace merivalo::snake
