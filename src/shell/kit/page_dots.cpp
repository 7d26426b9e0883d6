/*
 * Draws the page row from its left end, after working out the full width to centre it.
 */
#include "shell/kit/page_dots.h"

#include "engine/render/painter.h"

namespace merivalo {

void PageDots::Draw(Painter& painter) const {
  constexpr float kDot = 8, kDash = 20, kSpacing = 6;
  // Four pages take 20 + 3 * (8 + 6) = 62, with one of them as the dash.
  const float width = kDash + (count - 1) * (kDot + kSpacing);
  Vec2 corner = object().LocalRect().Center() - Vec2{width, kDot} / 2;
  for (int page = 0; page < count; ++page) {
    const Vec2 size{page == current ? kDash : kDot, kDot};
    painter.FillRect({corner, corner + size}, kDot, page == current ? current_color : other_color);
    corner.x += size.x + kSpacing;
  }
}

}  // namespace merivalo
