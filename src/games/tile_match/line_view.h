#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace merivalo {
class CanvasGroup;
class Shape;
}  // namespace merivalo

namespace merivalo::tile_match {

// The line between two matched tiles: a dot on each corner, and glowing bars between them.
class LineView : public Component {
 public:
  explicit LineView(std::vector<Vec2> corners) : corners_(std::move(corners)) {}

  CanvasGroup& Group() const { return *group_; }
  Color Ink() const { return ink_; }
  void SetInk(Color ink);

 private:
  void OnCreate() override;
  void CreateVisualNode(Vec2 point);
  void CreateVisualJoint(Vec2 start, Vec2 end);
  void AddGlowingShape(std::string name, Vec2 center, Vec2 size);

  std::vector<Vec2> corners_;
  CanvasGroup* group_ = nullptr;
  Color ink_;
  std::vector<Shape*> cores_;
  std::vector<Shape*> glows_;
};

}  // namespace merivalo::tile_match
