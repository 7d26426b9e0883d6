#pragma once

#include <string>

#include "engine/core/object.h"
#include "shell/texts/translate.h"

namespace merivalo {

class Label;

// Keeps the Label of its object, which must be added first, showing the text of a code in the
// current language. It stays blank until the root exists.
//
//   title.Add<SetText>("level_n", TextArgs{3});
class SetText : public Component {
 public:
  explicit SetText(std::string code = {}, TextArgs args = {}, bool upper_case = false)
      : textCode(std::move(code)), UpperCase_(upper_case), args_(std::move(args)) {}

  // Shows another text at once.
  void SetId(std::string code, TextArgs args = {});
  // Looks the text up again and shows it.
  void CheckAndChangeText();
  void ApplyText(const std::string& text);
  // The last text looked up.
  const std::string& GetRawText() const { return text_; }

  std::string textCode;
  bool UpperCase_;

 private:
  void OnCreate() override;
  void Update() override;

  TextArgs args_;
  Label* textComponent = nullptr;
  std::string text_;
  Texts::LanguageCode language_ = Texts::LanguageCode::EN;
  // False until the first lookup.
  bool textChanged = false;
};

}  // namespace merivalo
