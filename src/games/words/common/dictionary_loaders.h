#pragma once

#include <vector>

#include "games/words/common/dictionary.h"

// Each reads every file of its folders. One that is unreadable is logged and skipped.
namespace merivalo::words {

inline constexpr int minWordLength = 5;
inline constexpr int maxWordLength = 12;

// Word search's dictionaries.
struct WS_DictionaryLoader {
  WS_DictionaryLoader();

  std::vector<Dictionary> dictionaries_;
};

// Hangman's dictionaries, and the fixed words that a new player begins with.
struct HM_DictionaryLoader {
  void Load(bool tutorialCompleted);

  std::vector<Dictionary> dictionaries_;
  std::vector<Dictionary> tutorialDictionaries_;
};

}  // namespace merivalo::words
