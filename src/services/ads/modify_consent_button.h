#pragma once

#include "engine/core/object.h"

namespace merivalo::Orvendel {

// Shows the privacy-options button only to players who may change their consent. It must sit on
// another object than the button, which it deactivates.
class ModifyConsentButton : public Component {
 public:
  explicit ModifyConsentButton(Object& buttonObject) : _buttonObject(buttonObject) {}

  void ButtonClick();

 private:
  void Start() override;

  Object& _buttonObject;
};

}  // namespace merivalo::Orvendel
