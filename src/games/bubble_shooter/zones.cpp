/*
 * Notes which shot is inside an area of the field, and whether the pointer is over the gun's
 * object.
 */
#include "games/bubble_shooter/zones.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/pointer_area.h"
#include "games/bubble_shooter/views.h"

namespace merivalo::bubble_shooter {

bool BubbleTrigger::Touches(Vec2 at) const {
  const Vec2 local = object().WorldToLocal(at);
  const Rect rect = object().LocalRect();
  const Vec2 nearest{std::clamp(local.x, rect.min.x, rect.max.x),
                     std::clamp(local.y, rect.min.y, rect.max.y)};
  // Tests the bubble as a circle: the nearest point of the rectangle must be closer than its
  // radius of 17.
  return (local - nearest).Length() < kDiameter / 2;
}

void BubbleTrigger::Track(int shot, std::optional<Vec2> at) {
  const bool inside = at && Touches(*at);
  // The first shot to enter holds the slot; another one is ignored until that shot leaves or
  // lands.
  if (inside && !_ocupated) {
    Log("TriggerTrigger");
    _ocupated = true;
    _slot = shot;
  } else if (!inside && _slot == shot) {
    Log("TriggerExit");
    _ocupated = false;
    _slot.reset();
  }
}

void PlayZone::OnCreate() {
  auto& area = object().GetOrAdd<PointerArea>();
  area.OnEnter.Add(this, [this](const PointerEvent&) { _inzone = true; });
  area.OnExit.Add(this, [this](const PointerEvent&) { _inzone = false; });
}

}  // namespace merivalo::bubble_shooter
