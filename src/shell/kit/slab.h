#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "shell/kit/theme.h"

namespace merivalo {

// A rounded face on a darker lip: the body of every card, board, tile and button.
class Slab : public Graphic {
 public:
  explicit Slab(Color face, float radius = theme::kButtonRadius, float lip = theme::kLip)
      : face(face), radius(radius), lip(lip) {}

  Color face;
  float radius;
  float lip;
  // How far the face is pushed down into the lip.
  float sink = 0;

  void Draw(Painter& painter) const override;
};

// The same, for graphics that draw many slabs themselves.
void DrawSlab(Painter& painter, Rect rect, Color face, float radius, float lip);

// A slab of `size` as one picture, for a board of many alike: an Image draws it in two triangles
// rather than thirty-six. Alike slabs share it.
Sprite SlabPicture(Vec2 size, Color face, float radius, float lip);

}  // namespace merivalo
