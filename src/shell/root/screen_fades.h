#pragma once

#include "engine/core/object.h"

namespace merivalo {

// Takes the root's return fade away once it has played.
class ReturnFade : public Component {
 public:
  void removeReturnFade();
};

// Both are inactive, cover `parent`, play when activated, and then deactivate themselves.

// Darkens the screen and clears it again.
Object& AddFadeInOut(Object& parent);
// Clears a dark screen.
Object& AddReturnFade(Object& parent);

}  // namespace merivalo
