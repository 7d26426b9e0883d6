#pragma once

#include "engine/input/pointer_area.h"

namespace merivalo {

// An area that reports taps. It has no look of its own: the kit's buttons add that.
class Button : public PointerArea {
 public:
  explicit Button(Action on_click = {}) {
    OnClick.Add(std::move(on_click));
    OnTap.Add(this, [this](const PointerEvent&) { OnClick(); });
  }

  Event<> OnClick;
};

}  // namespace merivalo
