/*
 * Brings the content to rest on a section. The end of a drag picks the section nearest the middle
 * and starts a glide to it; a new drag or another snap stops the glide under way, so that two
 * never move the content at once.
 */
#include "shell/menu/section_scroller.h"

#include "engine/ui/arranger.h"
#include "engine/ui/scroll_view.h"

namespace merivalo {
namespace {

constexpr float kMaxStep = 5;
constexpr float kStepSeconds = 0.001f;
constexpr float kCloseEnough = 0.001f;

}  // namespace

void Ctrl_ScrollHorizontal::OnCreate() {
  scroll.OnDragBegin.Add(this, [this](const PointerEvent&) { snap_.Stop(); });
  scroll.OnDragEnd.Add(this, [this](const PointerEvent&) { OnDragEnd(); });
}

void Ctrl_ScrollHorizontal::Start() {
  if (lSecciones.size() > 1) SnapTo(*lSecciones[1]);
}

void Ctrl_ScrollHorizontal::OnDragEnd() {
  if (const Object* section = CalcularJuegoCentro()) SnapTo(*section);
}

Object* Ctrl_ScrollHorizontal::CalcularJuegoCentro() const {
  // World x is 0 at the middle of the screen. Of two sections equally near, the first in the list
  // wins.
  const auto nearest = std::ranges::min_element(
      lSecciones, {}, [](const Object* section) { return std::abs(section->WorldPosition().x); });
  return nearest == lSecciones.end() ? nullptr : *nearest;
}

void Ctrl_ScrollHorizontal::SnapTo(const Object& section) {
  scroll.velocity = 0;
  // The offset below is read from the layout, which has to be settled first.
  Arranger::SettleAll();
  // Within the scroll view's ends, or its spring would pull against the snap for ever.
  const Vec2 goal{-scroll.OffsetOf(section), scroll.Content().position.y};
  snap_.Stop();
  snap_ = StartRoutine(GlideTo(goal));
}

Routine Ctrl_ScrollHorizontal::GlideTo(Vec2 goal) {
  Object& hLayout = scroll.Content();
  while (Distance(hLayout.position, goal) > kCloseEnough) {
    // The last step is shortened to land on the goal, so the loop ends: 12 units are covered as 5,
    // 5 and 2.
    hLayout.position = MoveTowards(hLayout.position, goal, kMaxStep);
    co_await RealSeconds(kStepSeconds);
  }
}

}  // namespace merivalo
