/*
 * Paints the whole board in each Draw, taking the jumps from the same Squares() table that the
 * rules use, so picture and play agree on where a ladder or snake leads. CenterOf turns an index
 * into a cell through CellOf and scales it by Pitch; TokenPlace builds on it, so tokens follow the
 * same grid. Later strokes cover earlier ones: squares, then ladders, then snakes. Places are in
 * the board's own space, and a caller that works in world space must convert them.
 */
#include "games/snakes_and_ladders/board_view.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "shell/kit/theme.h"

namespace merivalo::snakes_and_ladders {
namespace {

constexpr std::array<Color, 4> kSquareColors{Color::Hex(0xFFF8EC), Color::Hex(0xFFE7B8),
                                             Color::Hex(0xD9F2E4), Color::Hex(0xDCE9FF)};
constexpr Color kNumber = Color::Hex(0x2A2350, 0.55f);
constexpr Color kRail = Color::Hex(0x9A5B2C);
constexpr Color kRung = Color::Hex(0xC9874D);
constexpr float kRungWidth = 2.5f;
constexpr std::array<Color, 3> kSnakeColors{Color::Hex(0x2FB36B), Color::Hex(0x9B7BFF),
                                            Color::Hex(0xFF6B6B)};
constexpr Color kEye = kWhite;
constexpr float kTokenOffset = 0.22f;

}  // namespace

// 33.6 at kSize. Only the width is read, so the board must be square for its rows to fit the
// height.
float BoardView::Pitch() const { return object().Size().x / kSide; }

Vec2 BoardView::CenterOf(int index) const {
  const Cell cell = CellOf(index);
  const float pitch = Pitch();
  const Rect rect = object().LocalRect();
  return {rect.min.x + pitch * (static_cast<float>(cell.column) + 0.5f),
          rect.min.y + pitch * (static_cast<float>(cell.row) + 0.5f)};
}

Vec2 BoardView::TokenPlace(int index, bool human) const {
  // The two tokens can share a square: at a pitch of 33.6 they stand about 7.4 left and right of
  // its middle.
  return CenterOf(index) + Vec2{(human ? -1.f : 1.f) * kTokenOffset * Pitch(), -0.08f * Pitch()};
}

void BoardView::Draw(Painter& painter) const {
  const float pitch = Pitch();
  painter.StrokeRect(object().LocalRect().Inset(-3), 10, 6, theme::kIndigo);
  for (int index = 0; index < kSquares; ++index) {
    const Cell cell = CellOf(index);
    const Vec2 middle = CenterOf(index);
    const Rect square = Rect::Around(middle, {pitch - 1.5f, pitch - 1.5f});
    // Rows 0 and 1 alternate the first two colours, rows 2 and 3 the last two, and then again:
    // column 3 of row 2 gives 5 % 2 + 1 * 2 = 3.
    painter.FillRect(square, 0,
                     kSquareColors[(cell.column + cell.row) % 2 + (cell.row / 2) % 2 * 2]);
    painter.DrawText(std::to_string(index + 1),
                     {square.min + Vec2{2, pitch * 0.5f}, square.max - Vec2{2, 1}},
                     {.size = 11, .color = kNumber, .align = Align::Left, .valign = VAlign::Top});
  }
  // Ladders under snakes: two rails and their rungs.
  for (const SS_Square& square : Squares()) {
    if (square.squareType != SS_SquareType::Stair) continue;
    // Square numbers and whereToGo run from 1, while CenterOf takes an index from 0.
    const Vec2 from = CenterOf(square.squareNumber - 1);
    const Vec2 to = CenterOf(square.whereToGo - 1);
    const Vec2 along = (to - from).Normalized();
    const Vec2 side = Vec2{-along.y, along.x} * (pitch * 0.2f);
    for (const float s : {-1.f, 1.f}) {
      const std::array<Vec2, 2> rail{from + side * s, to + side * s};
      painter.StrokeLine(rail, 3.5f, kRail);
    }
    const float length = (to - from).Length();
    // Rungs end on the rails, where round ends would hardly show and would cost most of a
    // ladder's triangles.
    const Vec2 half_width = along * (kRungWidth / 2);
    // The ladder from 4 to 14 spans 3 columns and 1 row, 3.16 pitches, so its rungs lie at 0.35,
    // 0.77 and on to 2.87 pitches: seven of them.
    for (float at = pitch * 0.35f; at < length - pitch * 0.2f; at += pitch * 0.42f) {
      const Vec2 point = from + along * at;
      // The corners go round the rung in order, as a convex outline needs.
      const std::array<Vec2, 4> rung{point - side - half_width, point + side - half_width,
                                     point + side + half_width, point - side + half_width};
      painter.FillConvex(rung, kRung);
    }
  }
  // Snakes: a winding body from the head, on the upper square, down to the tail.
  int colour = 0;
  for (const SS_Square& square : Squares()) {
    if (square.squareType != SS_SquareType::Snake) continue;
    const Vec2 head = CenterOf(square.squareNumber - 1);
    const Vec2 tail = CenterOf(square.whereToGo - 1);
    const Vec2 along = tail - head;
    const Vec2 side = Vec2{-along.y, along.x}.Normalized() * (pitch * 0.3f);
    std::vector<Vec2> body;
    constexpr int kPoints = 14;
    for (int i = 0; i <= kPoints; ++i) {
      const float t = static_cast<float>(i) / kPoints;
      // Three half waves: the sine is 0 at both ends, so the body meets head and tail exactly, and
      // the swing shrinks to half towards the tail.
      body.push_back(head + along * t + side * std::sin(t * 3 * kPi) * (1 - t * 0.5f));
    }
    // The count moves on for snakes only, so neighbours in the table differ in colour.
    const Color skin = kSnakeColors[colour++ % kSnakeColors.size()];
    painter.StrokeLine(body, pitch * 0.22f, skin);
    painter.FillCircle(head, pitch * 0.2f, skin);
    const Vec2 eyes = Vec2{-along.y, along.x}.Normalized() * (pitch * 0.08f);
    painter.FillCircle(head + eyes, pitch * 0.055f, kEye);
    painter.FillCircle(head - eyes, pitch * 0.055f, kEye);
  }
}

}  // namespace merivalo::snakes_and_ladders
