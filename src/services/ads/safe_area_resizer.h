#pragma once

#include "engine/core/object.h"

namespace merivalo::Orvendel {

// Keeps its object, whose parent covers the whole screen, anchored to the safe area.
class SafeAreaResizer : public Component {
 public:
  void Refresh();
  // `rect` is in screen pixels.
  void ApplySafeArea(Rect rect);

 private:
  void OnCreate() override { Refresh(); }
  void Update() override { Refresh(); }

  Rect LastSafeArea;
};

}  // namespace merivalo::Orvendel
