#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace merivalo::dots_and_boxes {

// Lays its canvas's child "SafeArea" over the part of the screen that is safe to draw in, and
// follows the window when its size changes. Of all helpers at work, the first one watches.
class CanvasHelper : public Component {
 public:
  // Raised once the window has taken another size.
  static inline Event<> onResolutionChange;
  // The window is wider than tall.
  static inline bool isLandscape = false;

  // In dp; zero while no helper is at work.
  static Vec2 GetCanvasSize();
  // The first "SafeArea" child's, or else the canvas's.
  static Vec2 GetSafeAreaSize();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ApplySafeArea();

  static inline std::vector<CanvasHelper*> helpers_;
  static inline Vec2 lastResolution_;
  static inline Rect lastSafeArea_;

  Object* safeArea_ = nullptr;
};

}  // namespace merivalo::dots_and_boxes
