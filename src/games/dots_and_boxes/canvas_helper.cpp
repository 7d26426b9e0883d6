/*
 * Fits each canvas's "SafeArea" child to the device's safe area by its anchors and reports changes
 * of window size. The helpers share one static list and one record of the last values seen, so
 * only the front one polls, and it refits the whole list when the safe area changes.
 */
#include "games/dots_and_boxes/canvas_helper.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/device/device.h"

namespace merivalo::dots_and_boxes {

void CanvasHelper::OnCreate() {
  // The first helper takes the starting values, so its creation does not count as a change.
  if (helpers_.empty()) {
    lastResolution_ = Camera::ScreenSize();
    lastSafeArea_ = Device::SafeArea();
  }
  helpers_.push_back(this);
}

void CanvasHelper::OnDestroy() { std::erase(helpers_, this); }

void CanvasHelper::Start() {
  safeArea_ = object().Find("SafeArea");
  ApplySafeArea();
}

void CanvasHelper::Update() {
  if (helpers_.front() != this) return;
  if (const Rect safe_area = Device::SafeArea(); safe_area != lastSafeArea_) {
    lastSafeArea_ = safe_area;
    for (CanvasHelper* helper : helpers_) helper->ApplySafeArea();
  }
  if (const Vec2 resolution = Camera::ScreenSize(); resolution != lastResolution_) {
    lastResolution_ = resolution;
    // Set before the event, so listeners read the new orientation.
    isLandscape = resolution.x > resolution.y;
    onResolutionChange();
  }
}

// The safe area's corners as fractions of the canvas's own place on the screen.
void CanvasHelper::ApplySafeArea() {
  if (!safeArea_) return;
  const Rect canvas = object().WorldRect();
  const Vec2 corner = Camera::WorldToScreen(canvas.min);
  const Vec2 extent = Camera::WorldToScreen(canvas.max) - corner;
  // Avoids dividing by zero and leaves the earlier anchors in place.
  if (extent.x <= 0 || extent.y <= 0) return;
  const Rect safe_area = Device::SafeArea();
  const auto fraction = [&](Vec2 point) {
    return Vec2{(point.x - corner.x) / extent.x, (point.y - corner.y) / extent.y};
  };
  // With the corner at 0 and a height of 2000, a safe area from 100 to 1900 gives 0.05 and 0.95.
  safeArea_->anchor_min = fraction(safe_area.min);
  safeArea_->anchor_max = fraction(safe_area.max);
}

Vec2 CanvasHelper::GetCanvasSize() {
  return helpers_.empty() ? Vec2{} : helpers_.front()->object().Size();
}

Vec2 CanvasHelper::GetSafeAreaSize() {
  for (const CanvasHelper* helper : helpers_) {
    if (helper->safeArea_) return helper->safeArea_->Size();
  }
  return GetCanvasSize();
}

}  // namespace merivalo::dots_and_boxes
