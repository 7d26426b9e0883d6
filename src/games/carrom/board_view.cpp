/*
 * Paints the carrom board from back to front, with measures taken from the rules, so that the
 * picture agrees with the walls and pockets of the physics. It keeps no state.
 */
#include "games/carrom/board_view.h"

#include <array>

#include "engine/render/painter.h"
#include "games/carrom/rules.h"

namespace merivalo::carrom {
namespace {

constexpr Color kWood = Color::Hex(0xA5683A);
constexpr Color kWoodDark = Color::Hex(0x7A4A22);
constexpr Color kSurface = Color::Hex(0xF3D9A4);
constexpr Color kInk = Color::Hex(0x7A4A22, 0.6f);
constexpr Color kPocket = Color::Hex(0x2A2350);
constexpr Color kRed = Color::Hex(0xC2305B, 0.75f);

}  // namespace

void BoardView::Draw(Painter& painter) const {
  const Rect surface = Rect::Around({}, {2 * kHalf, 2 * kHalf});
  // The dark copy, 4 lower, goes first; what sticks out under the frame reads as its thickness.
  painter.FillRect(surface.Inset(-kFrame).Moved({0, -4}), 18, kWoodDark);
  painter.FillRect(surface.Inset(-kFrame), 18, kWood);
  painter.FillRect(surface, 6, kSurface);
  for (const Vec2 pocket : Pockets()) painter.FillCircle(pocket, kPocketRadius, kPocket);
  for (const float side : {-1.f, 1.f}) {
    // A baseline: two thin lines closed by red circles.
    for (const float offset : {-11.f, 11.f}) {
      const std::array<Vec2, 2> line{Vec2{-kBaselineHalf, side * kBaseline + offset},
                                     Vec2{kBaselineHalf, side * kBaseline + offset}};
      painter.StrokeLine(line, 2, kInk);
    }
    for (const float end : {-1.f, 1.f}) {
      // A radius of 11 reaches exactly to both lines, which lie 11 either side of the baseline.
      painter.FillCircle({end * kBaselineHalf, side * kBaseline}, 11, kRed);
    }
  }
  // A corner radius of half the side turns the square into a circle.
  painter.StrokeRect(Rect::Around({}, {68, 68}), 34, 2.5f, kInk);
  painter.StrokeRect(Rect::Around({}, {22, 22}), 11, 2.5f, kRed);
}

}  // namespace merivalo::carrom
