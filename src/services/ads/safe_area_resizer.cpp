/*
 * Anchors the object to the device's safe area, doing work only when that area has changed since
 * it was last applied.
 */
#include "services/ads/safe_area_resizer.h"

#include "engine/core/camera.h"
#include "engine/device/device.h"

namespace merivalo::Orvendel {

void SafeAreaResizer::Refresh() {
  const Rect area = Device::SafeArea();
  if (area != LastSafeArea) ApplySafeArea(area);
}

void SafeAreaResizer::ApplySafeArea(Rect rect) {
  LastSafeArea = rect;
  const Vec2 screen = Camera::ScreenSize();
  // Pixels become fractions of the screen: an area starting at y 120 on a screen 2400 high gives
  // an anchor of 0.05.
  object().anchor_min = {rect.min.x / screen.x, rect.min.y / screen.y};
  object().anchor_max = {rect.max.x / screen.x, rect.max.y / screen.y};
}

}  // namespace merivalo::Orvendel
