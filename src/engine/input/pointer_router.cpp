/*
 * Finds the area under the pointer by walking the draw order from the top, and keeps one gesture
 * from press to release. Press fixes what was hit, Move turns travel into a drag and updates the
 * hover, and End settles between tap, drop and plain release. Handlers may destroy or hide areas
 * or call back in, so state is changed before an event is sent and references are tested again
 * afterwards.
 */
#include "engine/input/pointer_router.h"

#include "engine/render/draw_order.h"
#include "engine/ui/canvas_group.h"

namespace merivalo {
namespace {

// Starts at the object itself and climbs to the root. One enabled group with the flag off is
// enough to refuse; disabled groups have no say.
bool GroupsAllow(const Object& object, bool CanvasGroup::* allowed) {
  for (const Object* at = &object; at; at = at->Parent()) {
    const auto* group = at->Get<CanvasGroup>();
    if (group && group->Enabled() && !(group->*allowed)) return false;
  }
  return true;
}

bool InReach(const Object& object) {
  const Object* modal = Engine::Current().Modal();
  return !modal || object.IsWithin(*modal);
}

// The last area of `object` that passes `test`.
template <class Test>
PointerArea* AreaOf(const Object& object, Test test) {
  const auto& components = object.Components();
  for (size_t i = components.size(); i-- > 0;) {
    auto* area = dynamic_cast<PointerArea*>(components[i]);
    if (area && area->Running() && test(*area)) return area;
  }
  return nullptr;
}

template <class Test>
PointerArea* TopmostAt(Vec2 world, Test test) {
  const DrawOrder order;
  for (auto placed = order.rbegin(); placed != order.rend(); ++placed) {
    const Object& object = *placed->object;
    PointerArea* found = AreaOf(object, [&](const PointerArea& area) {
      return placed->Covers(world, area.padding) && test(area);
    });
    // An area that does not respond is still returned, and so blocks what lies below. One outside
    // the modal or in a group that lets the pointer through is passed over, and the search goes on
    // beneath it.
    if (found && InReach(object) && GroupsAllow(object, &CanvasGroup::blocks_pointer)) return found;
  }
  return nullptr;
}

// The first area, from the object of `start` upwards, that responds and passes `test`.
template <class Test>
PointerArea* NearestFrom(const PointerArea* start, Test test) {
  // The climb ends at the first object out of reach, so it cannot leave the modal's subtree. A
  // null start finds nothing.
  for (const Object* at = start ? &start->object() : nullptr; at && InReach(*at);
       at = at->Parent()) {
    PointerArea* found =
        AreaOf(*at, [&](PointerArea& area) { return area.Responds() && test(area); });
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

PointerArea* HitTest(Vec2 world) {
  return TopmostAt(world, [](const PointerArea&) { return true; });
}

bool PointerArea::Responds() const {
  return Running() && interactable && GroupsAllow(object(), &CanvasGroup::interactable);
}

bool PointerArea::Pressed() const { return Engine::Get<PointerRouter>().IsPressed(*this); }

bool PointerArea::TakesDrag(Vec2) const {
  return OnDragBegin.HasSubscribers() || OnDrag.HasSubscribers() || OnDragEnd.HasSubscribers();
}

void PointerRouter::Press(Vec2 position, float drag_threshold) {
  position_ = position;
  PointerArea* hit = HitTest(position);
  if (auto* catcher = NearestFrom(hit, std::mem_fn(&PointerArea::CatchesPress))) hit = catcher;
  // Replaces the gesture without an OnUp, so an earlier press must have been ended first. It is
  // set before Hover, whose events are built from it.
  gesture_ = {position, drag_threshold, hit};
  Hover(hit);
  // The enter and exit handlers may have destroyed the area or ended the gesture. The reference
  // shows that, so it is tested before the raw pointer is used.
  if (!gesture_.hit || !hit->Responds()) return;
  gesture_.pressed = hit;
  hit->OnDown(EventOf(gesture_));
}

void PointerRouter::Move(Vec2 position) {
  if (position == position_) return;
  Drag(position - std::exchange(position_, position));
  // The dragged area lies under the pointer itself and would otherwise hide what it is dragged
  // over.
  Hover(TopmostAt(position, [this](const PointerArea& area) { return gesture_.dragged != &area; }));
}

void PointerRouter::Release() { End(true); }
void PointerRouter::Cancel() { End(false); }

void PointerRouter::Wheel(Vec2 notches) {
  // The test does the work here: each area is offered the wheel in turn, and the climb stops at
  // the one that takes it.
  NearestFrom(HitTest(position_), [notches](PointerArea& area) { return area.TakeWheel(notches); });
}

bool PointerRouter::IsPressed(const PointerArea& area) const {
  return gesture_.pressed == &area && hovered_ == &area && !gesture_.dragging;
}

void PointerRouter::Hover(PointerArea* area) {
  // An area that does not respond counts as nothing, so moving onto one still sends OnExit to the
  // area left.
  const Ref<PointerArea> entered = area && area->Responds() ? area : nullptr;
  if (entered == hovered_) return;
  if (const auto left = std::exchange(hovered_, entered)) left->OnExit(EventOf(gesture_));
  if (entered) entered->OnEnter(EventOf(gesture_));
}

void PointerRouter::Drag(Vec2 delta) {
  if (!gesture_.dragging) {
    const Vec2 travel = position_ - gesture_.origin;
    if (travel.Length() < gesture_.drag_threshold) return;
    gesture_.dragged = NearestFrom(
        gesture_.hit.Get(), [travel](const PointerArea& area) { return area.TakesDrag(travel); });
    // With no taker the gesture is not a drag, so it can still end in a tap, and the next move
    // asks again.
    if (!gesture_.dragged) return;
    gesture_.dragging = true;
    gesture_.dragged->OnDragBegin(EventOf(gesture_));
    // The first OnDrag makes up for the travel held back by the threshold. With a threshold of 8,
    // a move of 5 sends nothing; another 5 the same way begins the drag with a delta of 10.
    delta = travel;
  }
  if (gesture_.dragged && gesture_.dragged->Running()) {
    gesture_.dragged->OnDrag(EventOf(gesture_, delta));
  }
}

// The target is found first: the Up handler may move or hide things.
void PointerRouter::End(bool completed) {
  // Taken out before any handler runs, so Pressed is already false inside OnUp.
  const Gesture gesture = std::exchange(gesture_, {});
  const PointerEvent event = EventOf(gesture);
  Ref<PointerArea> under;
  if (completed && (gesture.pressed || gesture.dragged)) {
    // The dragged object's whole subtree is left out, or it could be dropped on itself.
    under = TopmostAt(position_, [&gesture](const PointerArea& area) {
      return !gesture.dragged || !area.object().IsWithin(gesture.dragged->object());
    });
  }

  if (gesture.pressed) gesture.pressed->OnUp(event);
  // Asked after OnUp, which may have disabled the target. A cancelled gesture has no target, so it
  // gets OnUp and OnDragEnd but neither tap nor drop.
  if (under && under->Responds()) {
    if (gesture.dragged) under->OnDrop(event);
    if (!gesture.dragging && under == gesture.pressed) under->OnTap(event);
  }
  if (gesture.dragged) gesture.dragged->OnDragEnd(event);
}

PointerEvent PointerRouter::EventOf(const Gesture& gesture, Vec2 delta) const {
  return {position_, gesture.origin, delta, gesture.dragged};
}

}  // namespace merivalo
