#pragma once

#include "engine/core/object.h"

namespace merivalo {

class Painter;

// A component that draws. An object's graphics are drawn in the order added, below its children.
// Graphics never take the pointer; a PointerArea does.
class Graphic : public Component {
 public:
  // Multiplies everything that it draws.
  Color color = kWhite;

  virtual void Draw(Painter& painter) const = 0;
};

}  // namespace merivalo
