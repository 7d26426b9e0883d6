#pragma once

#include "engine/core/object.h"

namespace merivalo {

// Children are drawn and hit only inside this object's rectangle, its corners rounded by `radius`.
// A child with a draw order of its own escapes it.
class Mask final : public Component {
 public:
  explicit Mask(float radius = 0) : radius(radius) {}

  float radius;
};

}  // namespace merivalo
