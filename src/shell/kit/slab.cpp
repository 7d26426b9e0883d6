#include "shell/kit/slab.h"

#include "engine/render/painter.h"

namespace merivalo {

void Slab::Draw(Painter& painter) const {
  DrawSlab(painter, object().LocalRect().Inset({.top = sink}), face, radius, lip - sink);
}

void DrawSlab(Painter& painter, Rect rect, Color face, float radius, float lip) {
  painter.FillCrescent(rect.Inset({.top = lip}), radius, lip, face.Darker(0.27f));
  painter.FillRect(rect.Inset({.bottom = lip}), radius, face);
}

}  // namespace merivalo
