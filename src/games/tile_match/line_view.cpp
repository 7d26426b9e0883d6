/*
 * Builds the line once, in OnCreate, out of pairs of shapes: a wide faint glow and a narrow core
 * within it. The shapes are kept in two lists so that SetInk can recolour the whole line at any
 * later time.
 */
#include "games/tile_match/line_view.h"

#include "engine/core/object.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/tile_match/geometry.h"

namespace merivalo::tile_match {
namespace {

constexpr float nodeSize = 0.2f;
constexpr float kDotSize = nodeSize * kDesign.cell;
constexpr float kBarThickness = kDotSize / 3;
constexpr float kGlowWidth = 5;
constexpr float kGlowAlpha = 0.4f;
constexpr Color kLineInk = Color::Hex(0xFFDD66);

}  // namespace

void LineView::OnCreate() {
  group_ = &object().Add<CanvasGroup>();
  for (size_t index = 0; index < corners_.size(); ++index) {
    CreateVisualNode(corners_[index]);
    // The last corner has no bar after it: three corners give three dots and two bars.
    if (index + 1 < corners_.size()) CreateVisualJoint(corners_[index], corners_[index + 1]);
  }
  // The shapes are made white and get their colour here, once all of them exist.
  SetInk(kLineInk);
}

void LineView::SetInk(Color ink) {
  ink_ = ink;
  for (Shape* core : cores_) core->color = ink;
  for (Shape* glow : glows_) glow->color = ink.WithAlpha(ink.a * kGlowAlpha);
}

void LineView::CreateVisualNode(Vec2 point) {
  AddGlowingShape("Point", point, {kDotSize, kDotSize});
}

void LineView::CreateVisualJoint(Vec2 start, Vec2 end) {
  const float length = Distance(start, end);
  // Bars run only along a row or a column, so equal heights mean a horizontal bar and anything
  // else a vertical one.
  AddGlowingShape("Bar", (start + end) / 2,
                  start.y == end.y ? Vec2{length, kBarThickness} : Vec2{kBarThickness, length});
}

void LineView::AddGlowingShape(std::string name, Vec2 center, Vec2 size) {
  Object& glow =
      object().Child(std::move(name)).At(center).Sized(size + Vec2{kGlowWidth, kGlowWidth});
  glows_.push_back(&glow.Add<Shape>(kWhite, Shape::kRound));
  cores_.push_back(&glow.Child("Core").Sized(size).Add<Shape>(kWhite, Shape::kRound));
}

}  // namespace merivalo::tile_match
