/*
 * Passes each graphic's geometry to the painter; plain ones pass white, since the painter already
 * carries the colour that Renderer::Build gave it.
 */
#include "engine/render/shape.h"

#include "engine/render/painter.h"

namespace merivalo {

void Shape::Draw(Painter& painter) const {
  if (stroke > 0) {
    painter.StrokeRect(object().LocalRect(), radius, stroke, kWhite);
  } else {
    painter.FillRect(object().LocalRect(), radius, kWhite);
  }
}

void Gradient::Draw(Painter& painter) const {
  painter.FillRect(object().LocalRect(), radius, {top, bottom});
}

void Line::Draw(Painter& painter) const { painter.StrokeLine(points, width, kWhite); }

}  // namespace merivalo
