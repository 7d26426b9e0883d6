// The part of Session that knows its way round the shell.

#include "driver/session.h"
#include "engine/core/camera.h"
#include "engine/input/pointer_area.h"
#include "engine/ui/canvas_group.h"

namespace merivalo {
namespace {

// The buttons that lead out of a window, best first. A tutorial may close only on its last page.
constexpr std::string_view kWaysOut[] = {"Close", "Accept", "Resume", "Tutorial/Next"};

// Longer than the gap between a window and the one that follows from it.
constexpr float kQuietTime = 0.4f;
constexpr float kStartUpLimit = 120;

bool InSight(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->alpha <= 0) return false;
  }
  return Camera::CanvasRect().Contains(object.WorldPosition());
}

// Also one that is still opening or closing, and so does not respond.
bool WindowInSight() {
  return std::ranges::any_of(kWaysOut, [](std::string_view name) {
    return std::ranges::any_of(FindAll(name), [](const Object* found) { return InSight(*found); });
  });
}

}  // namespace

const Object* Session::WayOut() const {
  for (const std::string_view name : kWaysOut) {
    for (const Object* button : FindAll(name)) {
      if (CanTap(*button)) return button;
    }
  }
  return nullptr;
}

bool Session::Dismiss() {
  const Object* button = WayOut();
  return button && Tap(*button);
}

bool Session::DismissUntil(const std::function<bool()>& condition, float limit) {
  return WaitUntil(
      [&] {
        if (condition()) return true;
        Dismiss();
        return false;
      },
      limit);
}

bool Session::TapPastWindows(std::string_view name) {
  return DismissUntil([&] { return Tap(name); });
}

bool Session::Settle() {
  double quiet_since = Seconds();
  return DismissUntil([&] {
    if (SceneCovered() || WindowInSight()) quiet_since = Seconds();
    return Seconds() - quiet_since >= kQuietTime;
  });
}

bool Session::SceneCovered() const {
  if (engine_.Modal() || Scenes::Loading()) return true;
  const PointerArea* hit = HitTest({});
  return hit && hit->object().IsWithin(Scenes::PersistentRoot());
}

bool Session::Arrive(const std::function<bool()>& arrived) {
  return WaitUntil([&] {
    if (!SceneCovered()) return arrived();
    Dismiss();
    return false;
  });
}

bool Session::WaitOutStartUp() {
  return DismissUntil([this] { return menu_seen_; }, kStartUpLimit);
}

bool Session::ReachMenu() {
  return WaitOutStartUp() && Arrive([] { return Scenes::ActiveName() == kMenuScene; }) && Settle();
}

bool Session::Open(std::string_view scene) {
  if (!Scenes::Exists(scene)) return false;
  const int loads_before = loads_;
  Scenes::Load(scene);
  return Arrive([&] { return loads_ > loads_before; });
}

}  // namespace merivalo
