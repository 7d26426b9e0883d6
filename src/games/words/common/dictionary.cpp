/*
 * Parses a word list and answers queries on it. Parse splits the text into lines, takes the
 * language and the alphabet from the first two, and files the words that follow under the subject
 * opened last. Subjects refer to words by their index in `wordList_`, and the queries resolve
 * these into copies.
 */
#include "games/words/common/dictionary.h"

#include <algorithm>
#include "engine/core/strings.h"

namespace merivalo::words {
namespace {

// The views point into `text`, which must outlive them. A "\r\n" needs no special case, as the
// empty piece between the two characters is dropped.
std::vector<std::string_view> NonEmptyLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
    if (end > begin) lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

}  // namespace

std::optional<Dictionary> Dictionary::Parse(std::string_view dictionaryFile, int minWordLength,
                                            int maxWordLength) {
  constexpr std::string_view kByteOrderMark = "\uFEFF";
  // Left in place, the mark would stand before the language's code on the first line.
  if (dictionaryFile.starts_with(kByteOrderMark)) {
    dictionaryFile.remove_prefix(kByteOrderMark.size());
  }
  const std::vector<std::string_view> lines = NonEmptyLines(dictionaryFile);
  if (lines.size() < 2) return std::nullopt;
  const auto language = Texts::LanguageNamed(Trimmed(lines[0]));
  const std::string_view alphabet = Trimmed(lines[1]);
  if (!language || alphabet.empty()) return std::nullopt;

  Dictionary dictionary{.language_ = *language, .letterList_ = Unicode::Decode(alphabet)};
  Subject open;
  const auto close_subject = [&] {
    // A subject without words is dropped, and the next one takes its ID. With "# A" empty and "#
    // B" filled, B gets 0, which is its position.
    if (!open.indexes_.empty()) dictionary.subjectList_.push_back(std::move(open));
  };
  for (auto line = lines.begin() + 2; line != lines.end(); ++line) {
    if (line->starts_with('#')) {
      close_subject();
      open = {static_cast<int>(dictionary.subjectList_.size()),
              std::string(Trimmed(line->substr(1)))};
      continue;
    }
    std::u32string word = Unicode::Decode(Trimmed(*line));
    const auto length = std::ssize(word);
    if (length < minWordLength || (maxWordLength > 0 && length > maxWordLength)) continue;
    // The index is the list's size before the word is added, so this must precede AddWord.
    open.indexes_.push_back(static_cast<int>(dictionary.wordList_.size()));
    dictionary.AddWord({std::move(word), open.name_});
  }
  close_subject();
  return dictionary;
}

std::vector<Word> Dictionary::WordsOf(const Subject& subject) const {
  std::vector<Word> words;
  for (const int index : subject.indexes_) words.push_back(wordList_[index]);
  return words;
}

std::vector<Word> Dictionary::GetWordsOfRandomSubject(Rng& rng, bool excludeSubject,
                                                      int subjectToExclude) const {
  std::vector<int> ids;
  for (const Subject& subject : subjectList_) {
    if (!excludeSubject || subject.ID_ != subjectToExclude) ids.push_back(subject.ID_);
  }
  if (ids.empty()) return {};
  // An ID serves as an index here because Parse numbers the subjects by position.
  return WordsOf(subjectList_[rng.Pick(ids)]);
}

std::string Dictionary::InAlphabet(char32_t letter) const {
  const std::string text = Unicode::Encode(letter);
  return IsLetterInAlphabet(letter) ? text : RemoveDiacritics::Remove(text);
}

}  // namespace merivalo::words
