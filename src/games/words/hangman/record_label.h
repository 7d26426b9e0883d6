#pragma once

#include <string>

#include "engine/render/label.h"
#include "shell/texts/language.h"

namespace merivalo::hangman {

// Shows the stored record, with the caption of `textCode`, in the app's language, wherever it is.
class HangmanRecord : public Component {
 public:
  explicit HangmanRecord(std::string code = "max") : textCode(std::move(code)) {}

  // Looks the text and the record up again.
  void CheckAndChangeText();
  void ApplyText(const std::string& text) { textComponent->SetText(text); }
  const std::string& GetRawText() const { return text_; }

  std::string textCode;

 private:
  void OnCreate() override;
  void Update() override;

  Label* textComponent = nullptr;
  std::string text_;
  Texts::LanguageCode language_ = Texts::LanguageCode::EN;
  bool textChanged = false;
};

// A caption and a number, as the score labels show them: "Best: 12".
std::string CaptionAndNumber(const std::string& caption, int number);

}  // namespace merivalo::hangman
