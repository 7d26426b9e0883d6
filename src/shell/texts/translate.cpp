/*
 * Finds the language in use and fills the placeholders of a text in one pass from left to right.
 * Inserted values are not scanned again, so an argument that contains "{0}" appears as it is.
 */
#include "shell/texts/translate.h"

#include "engine/prefs/prefs.h"
#include "shell/root/game_manager.h"
#include "shell/texts/texts.h"

namespace merivalo {
namespace {

// The argument that `text` begins by asking for, if any.
const TextArg* PlaceholderAt(std::string_view text, const TextArgs& args) {
  // An index has one digit, so {0} to {9} can be filled, while {10} is copied as plain text, like
  // an index without an argument.
  if (text.size() < 3 || text[0] != '{' || text[2] != '}') return nullptr;
  const int index = text[1] - '0';
  return index >= 0 && index < std::ssize(args) ? &args[index] : nullptr;
}

}  // namespace

Texts::LanguageCode CurrentLanguage() {
  if (GameManager::Instance) return GameManager::Instance->language_;
  if (Prefs().GetInt(GameManager::PP_gameLaunched) != 0) {
    const auto stored = Texts::LanguageNamed(Prefs().GetString(GameManager::PP_language));
    if (stored) return *stored;
  }
  return Texts::GetSystemLanguage();
}

std::string Translate(std::string_view code, const TextArgs& args) {
  const std::string text = Texts::AppTexts().GetText(CurrentLanguage(), code);
  std::string filled;
  for (std::string_view rest = text; !rest.empty();) {
    if (const TextArg* arg = PlaceholderAt(rest, args)) {
      // The inner text gets no arguments: its own placeholders stay visible, and the recursion
      // ends after one level.
      filled += arg->is_code ? Translate(arg->value) : arg->value;
      rest.remove_prefix(std::string_view("{0}").size());
    } else {
      filled += rest.front();
      rest.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace merivalo
