/*
 * Keeps a label in step with the language by comparing, at each update, the language of the last
 * lookup with the root's.
 */
#include "shell/texts/set_text.h"

#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/render/label.h"
#include "shell/root/game_manager.h"

namespace merivalo {

void SetText::OnCreate() {
  textComponent = object().Get<Label>();
  if (!textComponent) Fatal("A SetText needs a Label on its object");
  ApplyText(textCode.empty() ? "Missing" : "");
  if (!textCode.empty()) CheckAndChangeText();
}

void SetText::Update() {
  if (textCode.empty() || !GameManager::Instance) return;
  // The flag is needed because language_ starts as EN, which may equal the root's language before
  // anything was looked up.
  if (!textChanged || language_ != GameManager::Instance->language_) CheckAndChangeText();
}

void SetText::SetId(std::string code, TextArgs args) {
  textCode = std::move(code);
  args_ = std::move(args);
  CheckAndChangeText();
}

void SetText::CheckAndChangeText() {
  // Returning before anything is recorded leaves a first lookup pending, so Update tries again
  // once the root exists.
  if (!GameManager::Instance) return;
  language_ = GameManager::Instance->language_;
  text_ = Translate(textCode, args_);
  ApplyText(text_);
  textChanged = true;
}

void SetText::ApplyText(const std::string& text) {
  textComponent->SetText(UpperCase_ ? Unicode::ToUpper(text) : text);
}

}  // namespace merivalo
