#pragma once

#include "engine/core/object.h"

namespace merivalo {

// Base of the components that place or size objects. All running ones settle together at the end
// of each frame, so what is drawn is always laid out, however they are nested.
class Arranger : public Component {
 public:
  // Arranges now, whether or not anything changed; also when disabled or inactive.
  virtual void Rebuild() = 0;

  // Settles all running arrangers now, for code that needs the final places within this frame.
  static void SettleAll();

 protected:
  void OnCreate() override;

  // Whether something that the arrangement depends on has changed since the last Rebuild.
  virtual bool Stale() const = 0;
};

}  // namespace merivalo
