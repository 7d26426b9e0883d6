/*
 * Gives a slab in two ways that must stay alike: painted directly, or as an SVG sprite kept under
 * a name made from its measurements and colour.
 */
#include "shell/kit/slab.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/bitmap.h"
#include "engine/render/painter.h"

namespace merivalo {

void Slab::Draw(Painter& painter) const {
  // The top drops by sink and the lip shrinks by as much, so the bottom edge stays put: with lip 4
  // and sink 3, 1 of lip is left.
  DrawSlab(painter, object().LocalRect().Inset({.top = sink}), face, radius, lip - sink);
}

void DrawSlab(Painter& painter, Rect rect, Color face, float radius, float lip) {
  painter.FillCrescent(rect.Inset({.top = lip}), radius, lip, face.Darker(0.27f));
  painter.FillRect(rect.Inset({.bottom = lip}), radius, face);
}

Sprite SlabPicture(Vec2 size, Color face, float radius, float lip) {
  const auto hex = [](Color color) {
    const Rgba rgba = Rgba::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}", rgba.r, rgba.g, rgba.b);
  };
  // Whatever changes the picture has to be in this name, or different slabs would share one
  // sprite.
  const std::string name =
      fmt::format("kit/slab-{}x{}-{}-{}-{}", size.x, size.y, hex(face), radius, lip);
  if (const Sprite known(name); known.Exists()) return known;
  // As DrawSlab draws it, with y downwards: the lip shows below the face.
  const float body = size.y - lip;
  // SVG limits corner radii across and down separately, which could make them elliptical. A 40 by
  // 24 slab with lip 4 gets at most 20 / 2 = 10.
  const float corner = std::clamp(radius, 0.f, std::min(size.x, body) / 2);
  return Sprite::FromSvg(
      name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}">)"
                        R"(<rect y="{2}" width="{0}" height="{3}" rx="{4}" fill="{5}"/>)"
                        R"(<rect width="{0}" height="{3}" rx="{4}" fill="{6}"/></svg>)",
                        size.x, size.y, lip, body, corner, hex(face.Darker(0.27f)), hex(face)));
}

}  // namespace merivalo
