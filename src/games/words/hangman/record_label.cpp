/*
 * Keeps a label showing the stored hangman record behind a translated caption, and checks on each
 * Update whether the language has changed. A new record in the same language does not show by
 * itself: CheckAndChangeText must be called.
 */
#include "games/words/hangman/record_label.h"

#include "engine/prefs/prefs.h"
#include "shell/root/game_manager.h"
#include "shell/texts/translate.h"

namespace merivalo::hangman {

std::string CaptionAndNumber(const std::string& caption, int number) {
  std::string text = caption;
  // Adds a space unless the caption ends in one: "Best" and 12 give "Best 12", while an empty
  // caption gives "12".
  if (!text.empty() && text.back() != ' ') text += ' ';
  return text + std::to_string(number);
}

void HangmanRecord::OnCreate() {
  textComponent = object().Get<Label>();
  CheckAndChangeText();
}

void HangmanRecord::Update() {
  if (!textChanged || CurrentLanguage() != language_) CheckAndChangeText();
}

void HangmanRecord::CheckAndChangeText() {
  // Returning here leaves textChanged as it was, so a first attempt without a GameManager is tried
  // again on the next Update.
  if (!GameManager::Instance || !textComponent) return;
  language_ = CurrentLanguage();
  text_ = Translate(textCode);
  ApplyText(CaptionAndNumber(text_, Prefs().GetCount(GameManager::PP_Hangman_maxScore)));
  textChanged = true;
}

}  // namespace merivalo::hangman
