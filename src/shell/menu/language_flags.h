#pragma once

#include "engine/core/object.h"
#include "shell/texts/language.h"

namespace merivalo {

// The flag button of one language, inside the settings window. It names its object by the
// language's code.
class LanguageFlags : public Component {
 public:
  explicit LanguageFlags(Texts::LanguageCode code) : language(code) {}

  // `mutesound` has no effect.
  void Select(bool /*mutesound*/) { selector_->SetActive(true); }
  void Deselect() { selector_->SetActive(false); }
  void PressButton();

  const Texts::LanguageCode language;

 private:
  void OnCreate() override;

  Object* selector_ = nullptr;
};

}  // namespace merivalo
