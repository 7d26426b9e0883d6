/*
 * Checks how word files are parsed and whether the shipped ones keep the rules of the word games.
 * The parser tests build small files in memory: a language code, a line with the alphabet, then
 * words under headings that start with #. Shipped parses a whole resource folder, checks each word
 * and returns the dictionaries for further checks.
 */
#include "games/words/common/dictionary.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/resources/resources.h"
#include "games/words/common/dictionary_loaders.h"

namespace merivalo::words {
namespace {

// Such as "0 Fruit: APPLE LEMON".
std::vector<std::string> Outline(const Dictionary& dictionary) {
  std::vector<std::string> lines;
  for (const Subject& subject : dictionary.subjectList_) {
    lines.push_back(std::to_string(subject.ID_) + " " + subject.name_ + ":");
    for (const Word& word : dictionary.WordsOf(subject)) {
      EXPECT_EQ(word.subject_, subject.name_);
      lines.back() += " " + Unicode::Encode(word.word_);
    }
  }
  return lines;
}

TEST(Dictionary, ReadsSubjectsAndCountsCharactersWhateverTheLineEnds) {
  const char* lines[] = {"RU", " АБВ ",     "ПЕРВОЕ", "#Empty",        "#  Short  ",   "ВОЛК",
                         "",   "#  Last  ", "   ",    "ДЛИННОЕСЛОВОО", "ДЛИННОЕСЛОВО", " #WORD "};
  for (const char* line_end : {"\n", "\r\n", "\r"}) {
    std::string file;
    for (const char* line : lines) file.append(line).append(line_end);
    // Lengths count characters, not bytes: ВОЛК takes 8 bytes but has 4 letters and is dropped,
    // and of the two long words the one of 12 stays and the one of 13 goes. Empty and Short keep
    // no words and get no subject, so Last has ID 1. Words before the first heading belong to the
    // unnamed subject 0.
    const auto dictionary = Dictionary::Parse(file, 5, 12);
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->language_, Texts::LanguageCode::RU);
    EXPECT_EQ(dictionary->letterList_, U"АБВ");
    EXPECT_THAT(Outline(*dictionary),
                testing::ElementsAre("0 : ПЕРВОЕ", "1 Last: ДЛИННОЕСЛОВО #WORD"));
    // A maximum of 0 means no upper limit. The word of 13 comes back while ВОЛК is still too
    // short, which makes 4.
    EXPECT_EQ(Dictionary::Parse(file, 5, 0)->wordList_.size(), 4);
  }
}

TEST(Dictionary, NeedsAKnownLanguageAndAnAlphabet) {
  // In the third file the alphabet line is blank, and APPLE is not taken in its place.
  for (const char* file : {"", "EN", "EN\n  \nAPPLE", "XX\nABC\nAPPLE"}) {
    EXPECT_FALSE(Dictionary::Parse(file, 5, 12)) << file;
  }
}

TEST(Dictionary, DrawsOnlyAmongTheSubjectsThatAreLeft) {
  Rng rng(1);
  const Dictionary two = *Dictionary::Parse("EN\nAB\n#A\nAPPLE\n#B\nBREAD", 5, 12);
  for (int draw = 0; draw < 20; ++draw) {
    // The arguments leave out subject 0, which is A, so B remains for each draw.
    EXPECT_EQ(two.GetWordsOfRandomSubject(rng, true, 0).at(0).subject_, "B");
  }
  EXPECT_TRUE(Dictionary::Parse("EN\nAB", 5, 12)->GetWordsOfRandomSubject(rng).empty());
}

TEST(Dictionary, ALetterLosesOnlyTheAccentsThatTheAlphabetLacks) {
  const Dictionary spanish{.letterList_ = U"ANÑU"};
  // Ñ is a letter of this alphabet and keeps its tilde. Ü is not, so it falls back to U.
  EXPECT_EQ(spanish.InAlphabet(U'Ñ'), "Ñ");
  EXPECT_EQ(spanish.InAlphabet(U'Ü'), "U");
}

// Read without length limits, so that a word which the games would skip shows up.
std::vector<Dictionary> Shipped(std::string_view folder) {
  std::vector<Dictionary> all;
  std::vector<Texts::LanguageCode> languages;
  for (const std::string& path : Resources::List(folder)) {
    // The reference points into `all` and holds until the next emplace_back, so it must not be
    // used beyond this turn of the loop.
    const Dictionary& dictionary =
        all.emplace_back(Dictionary::Parse(*Resources::Read(path), 0, 0).value());
    languages.push_back(dictionary.language_);
    for (const auto& [word, subject] : dictionary.wordList_) {
      SCOPED_TRACE(path + " " + Unicode::Encode(word));
      EXPECT_FALSE(subject.empty());
      EXPECT_TRUE(word.size() >= minWordLength && word.size() <= maxWordLength);
      for (const char32_t letter : word) {
        EXPECT_TRUE(
            dictionary.IsLetterInAlphabet(Unicode::Decode(dictionary.InAlphabet(letter)).at(0)));
      }
    }
  }
  // A folder needs exactly one file for each language, in whatever order they are listed.
  EXPECT_THAT(languages, testing::UnorderedElementsAreArray(Texts::kLanguages)) << folder;
  return all;
}

TEST(Dictionary, TheShippedFilesKeepTheRulesThatTheGamesRelyOn) {
  for (const Dictionary& tutorial : Shipped("HangmanTutorials")) {
    EXPECT_EQ(tutorial.wordList_.size(), 3);
  }
  for (const char* folder : {"WordSearchDictionaries", "HangmanDictionaries"}) {
    for (const Dictionary& dictionary : Shipped(folder)) {
      EXPECT_GE(dictionary.subjectList_.size(), 12);
      for (const Subject& subject : dictionary.subjectList_) {
        SCOPED_TRACE(subject.name_);
        std::set<std::u32string> seen;
        for (const auto& [word, name] : dictionary.WordsOf(subject)) {
          // The reversed word is looked up before the word itself goes in. A palindrome therefore
          // passes, while a word and its mirror image in one subject fail.
          EXPECT_FALSE(seen.contains({word.rbegin(), word.rend()})) << Unicode::Encode(word);
          EXPECT_TRUE(seen.insert(word).second) << Unicode::Encode(word);
        }
        EXPECT_GE(seen.size(), 24);
        EXPECT_GE(std::ranges::count_if(seen, [](const auto& word) { return word.size() <= 6; }),
                  12);
      }
    }
  }
}

TEST(Dictionary, HangmansFirstWordsAreLoadedOnlyForANewPlayer) {
  for (const bool completed : {false, true}) {
    HM_DictionaryLoader loader;
    loader.Load(completed);
    EXPECT_EQ(loader.dictionaries_.size(), Texts::kLanguages.size());
    EXPECT_EQ(loader.tutorialDictionaries_.empty(), completed);
  }
}

}  // namespace
}  // namespace merivalo::words
