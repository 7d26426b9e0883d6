/*
 * Paints the Ludo board from the rules' own paths and yards, so the cells drawn are the cells the
 * pawns walk on. Every cell position comes from CenterOf, which the controller also uses to place
 * pawns, and that keeps both in step when the board is resized. Draw works from back to front, and
 * later shapes cover earlier ones. The list of path cells is built on first use and kept for later
 * draws.
 */
#include "games/ludo/board_view.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/painter.h"
#include "shell/kit/theme.h"

namespace merivalo::ludo {
namespace {

// Indexed by LudoColor, so the order must stay that of the enum: green, red, blue, yellow.
constexpr std::array<Color, kColors> kColors4{Color::Hex(0x2FCB7E), Color::Hex(0xFF6B6B),
                                              Color::Hex(0x45B4FF), Color::Hex(0xFFC53D)};
constexpr Color kCell = Color::Hex(0xFFF8EC);
constexpr Color kLine = Color::Hex(0xC9C2D8);
constexpr Color kStar = Color::Hex(0x2A2350, 0.45f);
// The top left cell of each yard of six by six cells, in LudoColor order and so clockwise from the
// top left of the board.
constexpr std::array<Cell, kColors> kYardCorners{{{0, 0}, {9, 0}, {9, 9}, {0, 9}}};

Color Soft(Color color) { return Lerp(color, kWhite, 0.55f); }

struct PaintedCell {
  Cell cell;
  Color tint = kCell;
  bool star = false;
};

// Every cell of the ring once, and each colour's own cells in its colour.
const std::vector<PaintedCell>& Cells() {
  // Keyed by position, so the ring cells that several paths share are stored once: 52 ring cells
  // and 4 x 5 column cells give 72.
  static const std::vector<PaintedCell> cells = [] {
    std::map<std::pair<int, int>, PaintedCell> cells;
    for (int side = 0; side < kColors; ++side) {
      const auto& path = PathOf(static_cast<LudoColor>(side));
      // Stops before the finishing cell, which lies under the triangles in the middle.
      for (int index = 0; index < kPathLength - 1; ++index) {
        PaintedCell& cell = cells[{path[index].column, path[index].row}];
        cell.cell = path[index];
        // Index 0 is the colour's start and indices 51 to 55 are its column. The tint is set just
        // for these, so another colour's path passing over a start cell leaves its tint alone.
        if (index == 0 || index >= kRing - 1) cell.tint = kColors4[side];
        if (index == 8) cell.star = true;
      }
    }
    std::vector<PaintedCell> all;
    for (const auto& [where, cell] : cells) all.push_back(cell);
    return all;
  }();
  return cells;
}

// A safe cell of the ring is marked with a star.
void DrawStar(Painter& painter, Vec2 middle, float pitch) {
  // Ten points, 36 degrees apart from the top, alternate between the outer and the inner radius.
  std::array<Vec2, 10> star;
  for (int point = 0; point < 10; ++point) {
    const float radius = (point % 2 == 0 ? 0.36f : 0.16f) * pitch;
    const float angle = Radians(90 + 36.f * static_cast<float>(point));
    star[point] = middle + Vec2{std::cos(angle), std::sin(angle)} * radius;
  }
  for (int point = 0; point < 10; point += 2) {
    // A star is not convex, so it is filled as five kites, each from the middle through an inner
    // point, a tip and the next inner point. Tip 0 wraps round to points 9 and 1. The kites meet
    // only along their edges, so the translucent colour is not laid down twice.
    const std::array<Vec2, 4> tip{middle, star[(point + 9) % 10], star[point],
                                  star[(point + 1) % 10]};
    painter.FillConvex(tip, kStar);
  }
}

}  // namespace

Color ColorOf(LudoColor color) { return kColors4[static_cast<int>(color)]; }

// Rows count down from the top while y grows upwards, hence the subtraction from max.y. On a board
// 336 wide the pitch is 22.4, and cell {0, 0} has its middle 11.2 in from the left and top edges.
// The pitch comes from the width alone, so the board must be square for the rows to fit.
Vec2 BoardView::CenterOf(Cell cell) const {
  const Rect rect = object().LocalRect();
  const float pitch = Pitch();
  return {rect.min.x + pitch * (static_cast<float>(cell.column) + 0.5f),
          rect.max.y - pitch * (static_cast<float>(cell.row) + 0.5f)};
}

void BoardView::Draw(Painter& painter) const {
  const float pitch = Pitch();
  const Rect whole = object().LocalRect();
  painter.FillRect(whole.Inset(-6), 18, theme::kIndigo);
  painter.FillRect(whole, 10, kCell);
  const auto cell_rect = [&](Cell cell) { return Rect::Around(CenterOf(cell), {pitch, pitch}); };
  // The ring and the columns: the arms of the cross in the lines' colour, and each cell on them.
  const Rect across{CenterOf({0, 8}) - Vec2{pitch, pitch} / 2,
                    CenterOf({14, 6}) + Vec2{pitch, pitch} / 2};
  // The lower left corner goes first, which is why the larger row number leads.
  const Rect down{CenterOf({6, 14}) - Vec2{pitch, pitch} / 2,
                  CenterOf({8, 0}) + Vec2{pitch, pitch} / 2};
  painter.FillRect(across, 0, kLine);
  painter.FillRect(down, 0, kLine);
  for (const auto& [cell, tint, star] : Cells()) {
    painter.FillRect(cell_rect(cell).Inset(0.7f), 0, tint);
    if (star) DrawStar(painter, CenterOf(cell), pitch);
  }
  // The yards: a coloured square with a white court and four places.
  for (int side = 0; side < kColors; ++side) {
    const Cell corner = kYardCorners[side];
    const Rect yard{CenterOf(corner + Cell{0, 5}) - Vec2{pitch, pitch} / 2,
                    CenterOf(corner + Cell{5, 0}) + Vec2{pitch, pitch} / 2};
    const Color color = kColors4[side];
    painter.FillRect(yard.Inset(1), 10, color);
    painter.FillRect(yard.Inset(pitch * 0.75f), 12, kWhite);
    for (const Cell place : YardOf(static_cast<LudoColor>(side))) {
      painter.FillCircle(CenterOf(place), pitch * 0.62f, Soft(color));
    }
  }
  // The middle: four triangles towards each colour's column.
  const Vec2 middle = CenterOf({7, 7});
  // One and a half cells each way covers the three by three block in the middle, including the
  // four finishing cells.
  const float half = pitch * 1.5f;
  // Clockwise from the top left; the pairs below index into this, so {3, 0} is the left edge.
  const std::array<Vec2, 4> corners{middle + Vec2{-half, half}, middle + Vec2{half, half},
                                    middle + Vec2{half, -half}, middle + Vec2{-half, -half}};
  // Green lies to the left, red above, blue to the right and yellow below.
  const std::array<std::pair<int, int>, kColors> edges{{{3, 0}, {0, 1}, {1, 2}, {2, 3}}};
  for (int side = 0; side < kColors; ++side) {
    const std::array<Vec2, 3> triangle{middle, corners[edges[side].first],
                                       corners[edges[side].second]};
    painter.FillConvex(triangle, kColors4[side]);
  }
}

}  // namespace merivalo::ludo
