/*
 * Draws the snake as stacked layers, each the same outline in another colour and width, and keeps
 * a child face object on the head. Draw calls DrawLayer for shadow, rim, skin and shine in that
 * order, and WidthAt gives the layers and the spots one common taper. Points come from the public
 * `snake` controller, read afresh in each call. OnCreate must run before the methods that move,
 * show or animate the face, which use face_ unchecked.
 */
#include "games/snake/snake_view.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "games/snake/face_view.h"

namespace merivalo::snake {
namespace {

constexpr Color kSkin = Color::Hex(0xB9EE55);
constexpr Color kShine = Color::Hex(0xD3F985);
constexpr Color kRim = Color::Hex(0x6FB52E);
constexpr Color kSpot = Color::Hex(0x8AD03C);
constexpr Color kShadow = Color::Hex(0x126044);

constexpr float kBodyWidth = 18;
constexpr float kTipWidth = 7;
constexpr float kBulgeSwell = 13;
// In cells.
constexpr float kTaperLength = 2;
constexpr float kCurveStep = 0.125f;
// The narrowing tail in pieces: each of them is a stroke of its own, with its round ends.
constexpr float kTaperStep = 0.25f;

// The part of a turn that the head makes in a frame.
constexpr float kTurnFraction = 0.4f;
constexpr float kAppearSeconds = 0.25f;

}  // namespace

void SnakeView::OnCreate() {
  face_ = &object().Child("Face").At(snake.PointAt(0)).Rotated(snake.Angle()).Add<FaceView>();
}

void SnakeView::SetSerpienteActiva(bool activa) {
  // Alpha 0 also makes Draw return at once, so a hidden body costs no strokes.
  color.a = face_->color.a = activa ? 1 : 0;
  if (activa) tween::PunchScale(face_->object(), 0.3f, kAppearSeconds);
}

void SnakeView::AnimarCara(std::string_view sAnimacion) {
  face_->Clips().Trigger(sAnimacion);
  snake.CrearTripaLlena();
}

void SnakeView::LateUpdate() {
  Object& head = face_->object().At(snake.PointAt(0));
  // The remainder picks the shorter way round: from 350 to 10 degrees the difference of -340
  // becomes 20.
  const float turn = std::remainder(snake.Angle() - head.rotation, 360.f);
  head.rotation += turn * Time::FrameFraction(kTurnFraction);
}

float SnakeView::WidthAt(float along) const {
  // Full width until two cells before the tip, then down to kTipWidth: one cell from it, OutQuad
  // of 0.5 is 0.75, which gives 15.25.
  const float from_tip = Clamp01((snake.Length() - along) / kTaperLength);
  return Lerp(kTipWidth, kBodyWidth, Evaluate(Ease::OutQuad, from_tip));
}

void SnakeView::Draw(Painter& painter) const {
  if (color.a == 0) return;
  DrawLayer(painter, kShadow, 2.5f, {0, -3});
  DrawLayer(painter, kRim, 2.5f, {});
  DrawLayer(painter, kSkin, 0, {});
  DrawLayer(painter, kShine, -9, {-1, 1.5f});
  for (int segment = 1; static_cast<float>(segment) < snake.Length(); ++segment) {
    const auto along = static_cast<float>(segment);
    painter.FillCircle(snake.CurveAt(along), 0.21f * WidthAt(along), kSpot);
  }
}

void SnakeView::DrawLayer(Painter& painter, Color color, float grow, Vec2 offset) const {
  const auto point_at = [&](float along) { return snake.CurveAt(along) + offset; };
  const float taper = std::max(snake.Length() - kTaperLength, 0.f);

  // A straight stretch needs only its ends.
  std::vector<Vec2> line{point_at(0)};
  const int steps = static_cast<int>(taper / kCurveStep);
  for (int step = 1; step < steps; ++step) {
    const float along = static_cast<float>(step) * kCurveStep;
    // A point is kept only where the next sample leaves both the row and the column of the last
    // kept point, so a straight run adds none.
    const Vec2 way = point_at(along + kCurveStep) - line.back();
    if (std::min(std::abs(way.x), std::abs(way.y)) > 0.01f) line.push_back(point_at(along));
  }
  line.push_back(point_at(taper));
  painter.StrokeLine(line, kBodyWidth + grow, color);

  for (int step = 0; step < static_cast<int>(kTaperLength / kTaperStep); ++step) {
    const float from = taper + static_cast<float>(step) * kTaperStep, to = from + kTaperStep;
    painter.StrokeLine(std::array{point_at(from), point_at(to)}, WidthAt(to) + grow, color);
  }
  for (const auto& [along, scale] : snake.Bulges()) {
    // At scale 1 on the full body a bulge is 18 + 13 = 31 wide; it swells less where the tail
    // narrows. The shine's grow of -9 can exceed the width near the tip, so the diameter stops at
    // 0.
    const float width = WidthAt(along) + kBulgeSwell * scale * WidthAt(along + 1) / kBodyWidth;
    painter.FillCircle(point_at(along), std::max(width + grow, 0.f) / 2, color);
  }
}

}  // namespace merivalo::snake
