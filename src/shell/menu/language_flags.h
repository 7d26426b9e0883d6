#pragma once

#include "engine/core/object.h"
#include "shell/texts/language.h"

namespace merivalo {

// The flag button of one language. It names its object by the language's code.
class LanguageFlags : public Component {
 public:
  LanguageFlags(Texts::LanguageCode code, Callback<Texts::LanguageCode> on_press)
      : language(code), on_press_(std::move(on_press)) {}

  // `mutesound` has no effect.
  void Select(bool /*mutesound*/) { selector_->SetActive(true); }
  void Deselect() { selector_->SetActive(false); }
  Object& Selector() const { return *selector_; }
  void PressButton();

  const Texts::LanguageCode language;

 private:
  void OnCreate() override;

  Callback<Texts::LanguageCode> on_press_;
  Object* selector_ = nullptr;
};

}  // namespace merivalo
