#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/unicode.h"
#include "shell/texts/language.h"

namespace merivalo::words {

struct Word {
  // Decoded, so that its size counts characters.
  std::u32string word_;
  std::string subject_;
};

struct Subject {
  int ID_ = 0;
  std::string name_;
  // Into the dictionary's word list.
  std::vector<int> indexes_;
};

// The words of one language, by subject, as word search and hangman use them. Its file holds the
// language's code, the alphabet, and then a word or a "# Subject" on each line.
struct Dictionary {
  // Words of other lengths are skipped; a maximum of 0 sets no limit. Absent when the file lacks a
  // known language or an alphabet.
  static std::optional<Dictionary> Parse(std::string_view dictionaryFile, int minWordLength,
                                         int maxWordLength);

  std::vector<Word> WordsOf(const Subject& subject) const;
  // Empty when there is no subject to draw.
  std::vector<Word> GetWordsOfRandomSubject(Rng& rng, bool excludeSubject = false,
                                            int subjectToExclude = 0) const;
  char32_t GetRandomLetter(Rng& rng) const { return rng.Pick(letterList_); }
  // The word list must not be empty.
  Word GetRandomWord(Rng& rng) const { return rng.Pick(wordList_); }
  void AddWord(Word word) { wordList_.push_back(std::move(word)); }

  bool IsLetterInAlphabet(char32_t letter) const {
    return letterList_.find(letter) != letterList_.npos;
  }
  // The letter as the alphabet has it: "É" is "E" in French, but "Ñ" stays "Ñ" in Spanish.
  std::string InAlphabet(char32_t letter) const;

  Texts::LanguageCode language_ = Texts::LanguageCode::EN;
  std::vector<Word> wordList_;
  std::u32string letterList_;
  // Those that hold a word. A subject's ID is its position.
  std::vector<Subject> subjectList_;
};

namespace RemoveDiacritics {
inline std::string Remove(std::string_view stIn) { return Unicode::StripMarks(stIn); }
}  // namespace RemoveDiacritics

}  // namespace merivalo::words
