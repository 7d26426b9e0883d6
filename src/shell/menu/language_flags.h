#pragma once

#include <span>
#include <vector>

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

// The flags of `languages` on `panel`, four to a row that is `panel`'s width across and
// `row_height` high: the settings of the menu and of the word games show them alike.
std::vector<LanguageFlags*> AddFlagGrid(Object& panel, float row_height,
                                        std::span<const Texts::LanguageCode> languages,
                                        const Callback<Texts::LanguageCode>& on_press);

}  // namespace merivalo
