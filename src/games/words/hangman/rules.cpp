/*
 * Holds the rules of hangman without any drawing: which characters a key reveals, when a round is
 * won or lost, and which words and dictionaries can be used. A key press goes through Round, which
 * filters repeats and counts lives, to HiddenWord, which marks the matching slots. The same
 * dictionary should be passed for a whole round, since its alphabet decides which accented letters
 * a plain key answers to. Unfit plays real rounds through this same path to test a dictionary.
 */
#include "games/words/hangman/rules.h"

#include <algorithm>
#include <set>

#include "fmt/format.h"

namespace merivalo::hangman {

bool ShownFromStart(char32_t character) {
  static constexpr std::u32string_view kShown = U" /-¡!¿?@#_()&=.,%$*+<>ºª";
  return kShown.find(character) != kShown.npos;
}

HiddenWord::HiddenWord(std::u32string_view word) {
  // Walks backwards, so "cat" is stored as t, a, c. Code that reads the slots must reverse them to
  // get the reading order.
  for (auto letter = word.rbegin(); letter != word.rend(); ++letter) {
    slots_.push_back({*letter, ShownFromStart(*letter)});
  }
}

bool HiddenWord::Answers(char32_t letter, char32_t key, const Dictionary& dictionary) const {
  if (letter == key) return true;
  // An accented letter yields to its plain key only if the alphabet has no key of its own for it.
  // Without "á" in the alphabet, "a" reveals it; with "ñ" in the alphabet, "n" does not reveal
  // "ñ".
  return !dictionary.IsLetterInAlphabet(letter) &&
         Unicode::Decode(words::RemoveDiacritics::Remove(Unicode::Encode(letter))) ==
             std::u32string(1, key);
}

bool HiddenWord::CheckLetter(char32_t key, const Dictionary& dictionary) {
  bool revealed = false;
  for (Slot& slot : slots_) {
    if (!Answers(slot.letter, key, dictionary)) continue;
    slot.resolved_ = true;
    revealed = true;
  }
  return revealed;
}

bool HiddenWord::WordResolved() const { return std::ranges::all_of(slots_, &Slot::resolved_); }

std::optional<char32_t> HiddenWord::ClueKey(const Dictionary& dictionary) const {
  // The slots run from the end of the word, so the first unresolved one is the hidden letter
  // nearest the end.
  const auto hidden = std::ranges::find(slots_, false, &Slot::resolved_);
  if (hidden == slots_.end()) return std::nullopt;
  const std::u32string key = Unicode::Decode(dictionary.InAlphabet(hidden->letter));
  // A clue must be exactly one key of the keyboard; a letter that maps to several characters, or
  // to none in the alphabet, gives no clue.
  if (key.size() != 1 || !dictionary.IsLetterInAlphabet(key[0])) return std::nullopt;
  return key[0];
}

Round::Press Round::PressLetter(char32_t key, const Dictionary& dictionary) {
  // A repeated key costs no life, whether it was right or wrong the first time.
  if (Over() || IsUsed(key)) return Press::Ignored;
  used_ += key;
  if (word_.CheckLetter(key, dictionary)) {
    if (word_.WordResolved()) state_ = State::Solved;
    return Press::Right;
  }
  // Only a wrong key takes a life, so the last life can still solve the word.
  if (--lives_ <= 0) state_ = State::Lost;
  return Press::Wrong;
}

std::optional<char32_t> Round::ClueKey(const Dictionary& dictionary) const {
  if (Over()) return std::nullopt;
  return word_.ClueKey(dictionary);
}

std::vector<std::u32string> KeyboardRows(std::u32string_view alphabet, int maxKeysPerRow) {
  std::vector<std::u32string> rows;
  for (size_t key = 0; key < alphabet.size(); ++key) {
    // Opens a new row at every multiple of the limit: 26 letters at 10 to a row give 10, 10 and 6.
    // A limit below 1 counts as 1, which keeps the remainder from dividing by zero.
    if (key % std::max(maxKeysPerRow, 1) == 0) rows.emplace_back();
    rows.back() += alphabet[key];
  }
  return rows;
}

std::optional<Word> DrawWord(const Dictionary& dictionary, std::string_view previousSubject,
                             Rng& rng) {
  std::vector<const Word*> others;
  for (const Word& word : dictionary.wordList_) {
    if (word.subject_ != previousSubject) others.push_back(&word);
  }
  // The filtered list is empty when all words share the previous subject or when there are no
  // words; the next lines tell these two cases apart.
  if (!others.empty()) return *rng.Pick(others);
  if (dictionary.wordList_.empty()) return std::nullopt;
  return dictionary.GetRandomWord(rng);
}

std::string Unfit(const Dictionary& dictionary) {
  std::set<std::string_view> subjects;
  for (const Word& word : dictionary.wordList_) {
    subjects.insert(word.subject_);
    // One life more than there are keys, so wrong presses alone cannot end the round: 27 keys get
    // 28 lives. If the word is still unsolved after every key, no order of play could spell it.
    Round round(word.word_, static_cast<int>(dictionary.letterList_.size()) + 1);
    for (const char32_t key : dictionary.letterList_) round.PressLetter(key, dictionary);
    if (round.GetState() != Round::State::Solved) {
      return fmt::format("its keyboard cannot spell {}", Unicode::Encode(word.word_));
    }
  }
  if (subjects.size() < 2) return "it needs words of two subjects at least";
  return {};
}

std::string WinStreakKey(int year, unsigned month, unsigned day) {
  // The underscores keep unpadded dates apart: month 1, day 11 ends in 1_11, and month 11, day 1
  // in 11_1.
  return fmt::format("hangman_ganas_seguidas_{}_{}_{}", year, month, day);
}

std::string FlawlessStreakKey(int year, unsigned month, unsigned day) {
  return fmt::format("hangman_sinfallos_seguidas_{}_{}_{}", year, month, day);
}

}  // namespace merivalo::hangman
