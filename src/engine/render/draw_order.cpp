/*
 * Walks the active objects below the canvas depth first, so that a parent comes before its
 * children, and hands transform, alpha, clip and layer down by way of Placed. The finished list is
 * then ordered by layer. Its entries point into the deque of regions, whose elements stay where
 * they are as more are appended.
 */
#include "engine/render/draw_order.h"

#include "engine/core/camera.h"
#include "engine/core/scenes.h"
#include "engine/render/mask.h"
#include "engine/ui/canvas_group.h"

namespace merivalo {
namespace {

constexpr size_t kUsualObjectCount = 1024;

Rect Intersection(Rect a, Rect b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

}  // namespace

// Measures how far the point lies beyond the rectangle shrunk by the radius. With 100 by 60 and
// radius 10 the core reaches 40 by 20 from the center, so (47, 27) is 9.9 beyond it and inside,
// while (48, 28) is 11.3 beyond and outside.
bool ClipRegion::Contains(Vec2 world) const {
  if (!bounds.Contains(world)) return false;
  const Vec2 point = to_world.Inverse()(world);
  const Vec2 from_center = point - rect.Center();
  const Vec2 core = rect.Inset(radius).Size() / 2;
  const Vec2 beyond_core{std::max(std::abs(from_center.x) - core.x, 0.f),
                         std::max(std::abs(from_center.y) - core.y, 0.f)};
  return beyond_core.Length() <= radius && (!outer || outer->Contains(world));
}

bool Placed::Covers(Vec2 world, float padding) const {
  // An object scaled to nothing has no inverse transform, so the determinant is tested first.
  return to_world.Determinant() != 0 && rect.Inset(-padding).Contains(to_world.Inverse()(world)) &&
         clip->Contains(world);
}

DrawOrder::DrawOrder() {
  placed_.reserve(kUsualObjectCount);
  const Rect canvas = Camera::CanvasRect();
  regions_.push_back({.rect = canvas, .bounds = canvas});
  Visit(Scenes::Canvas(), {.clip = &regions_.front()});
  // The sort must be stable to keep tree order within a layer.
  if (!std::ranges::is_sorted(placed_, {}, &Placed::layer)) {
    std::ranges::stable_sort(placed_, {}, &Placed::layer);
  }
}

void DrawOrder::Visit(Object& object, const Placed& parent) {
  // As Object::LocalRect and ToParent, without walking up the tree again for every object.
  const Vec2 span = object.anchor_max - object.anchor_min;
  const Vec2 size = parent.rect.Size() * span + object.size;
  const Vec2 origin = parent.rect.At(object.anchor_min + span * object.pivot) + object.position;
  // An object with its own draw_order escapes the masks above it, but still inherits their
  // transform and alpha.
  Placed placed{
      .object = &object,
      .to_world = parent.to_world * Transform::From(origin, object.rotation, object.scale),
      .rect = {-(size * object.pivot), size - size * object.pivot},
      .alpha = parent.alpha,
      .clip = object.draw_order ? &regions_.front() : parent.clip,
      .layer = object.draw_order.value_or(parent.layer)};

  const Mask* mask = nullptr;
  for (const Component* component : object.Components()) {
    if (!component->Enabled()) continue;
    if (auto* group = dynamic_cast<const CanvasGroup*>(component)) {
      placed.alpha *= Clamp01(group->alpha);
    } else if (auto* found = dynamic_cast<const Mask*>(component)) {
      mask = found;
    }
  }
  // Added before its mask takes effect, which therefore clips the children and not the object
  // itself.
  placed_.push_back(placed);

  if (mask) {
    placed.clip = &regions_.emplace_back(
        ClipRegion{.to_world = placed.to_world,
                   .rect = placed.rect,
                   .radius = std::max(std::min({mask->radius, size.x / 2, size.y / 2}), 0.f),
                   .outer = placed.clip,
                   .bounds = Intersection(placed.WorldRect(), placed.clip->bounds)});
  }
  for (Object* child : object.Children()) {
    if (child->Active()) Visit(*child, placed);
  }
}

}  // namespace merivalo
