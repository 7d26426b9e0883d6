/*
 * Reads whole folders of dictionary files into memory, word search's when its loader is
 * constructed and hangman's when Load is called.
 */
#include "games/words/common/dictionary_loaders.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace merivalo::words {
namespace {

std::vector<Dictionary> LoadFolder(std::string_view folder) {
  std::vector<Dictionary> dictionaries;
  for (const std::string& path : Resources::List(folder)) {
    // A file that cannot be read becomes an empty text, which Parse refuses like a malformed one.
    const std::string text = Resources::Read(path).value_or("");
    // A file with a valid head but no word of fitting length still gives a dictionary, with an
    // empty word list.
    if (auto dictionary = Dictionary::Parse(text, minWordLength, maxWordLength)) {
      dictionaries.push_back(std::move(*dictionary));
    } else {
      LogError("{} is skipped: a dictionary begins with a language's code and an alphabet", path);
    }
  }
  return dictionaries;
}

}  // namespace

WS_DictionaryLoader::WS_DictionaryLoader() : dictionaries_(LoadFolder("WordSearchDictionaries")) {}

void HM_DictionaryLoader::Load(bool tutorialCompleted) {
  dictionaries_ = LoadFolder("HangmanDictionaries");
  if (!tutorialCompleted) tutorialDictionaries_ = LoadFolder("HangmanTutorials");
}

}  // namespace merivalo::words
