#pragma once

#include "engine/core/object.h"

namespace merivalo {

// Passes alpha, interactivity and blocking on to its object and everything below it.
class CanvasGroup final : public Component {
 public:
  explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

  float alpha;
  // False: pointer areas still stop the pointer, but do not respond.
  bool interactable = true;
  // False: the pointer passes through to whatever lies below.
  bool blocks_pointer = true;

  // Responds and blocks, or does neither.
  void SetTouchable(bool touchable) { interactable = blocks_pointer = touchable; }
  // Opaque and touchable, or unseen and out of the way.
  void SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    SetTouchable(shown);
  }
};

}  // namespace merivalo
