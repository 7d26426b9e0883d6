#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "games/words/common/dictionary.h"

namespace merivalo::hangman {

using words::Dictionary;
using words::Word;

// Blanks, hyphens and punctuation are no letters to guess: they show from the start.
bool ShownFromStart(char32_t character);

struct Slot {
  char32_t letter = 0;
  bool resolved_ = false;
};

// The hidden word as slots, from its last character to its first.
class HiddenWord {
 public:
  HiddenWord() = default;
  explicit HiddenWord(std::u32string_view word);

  // Reveals every slot of `key`, and every slot whose letter the alphabet lacks and which is `key`
  // once its accents are gone. True when it revealed any, even one that was revealed already.
  bool CheckLetter(char32_t key, const Dictionary& dictionary);
  bool WordResolved() const;
  // The key that the unrevealed letter nearest the end answers to; absent when none is left.
  std::optional<char32_t> ClueKey(const Dictionary& dictionary) const;

  const std::vector<Slot>& Slots() const { return slots_; }

 private:
  bool Answers(char32_t letter, char32_t key, const Dictionary& dictionary) const;

  std::vector<Slot> slots_;
};

// One word from the first key to its end.
class Round {
 public:
  enum class State { Playing, Solved, Lost };
  enum class Press { Ignored, Right, Wrong };

  Round() = default;
  Round(std::u32string_view word, int lives) : word_(word), lives_(lives), totalLives_(lives) {}

  // Once the word is over, and for a key that was pressed before, nothing happens.
  Press PressLetter(char32_t key, const Dictionary& dictionary);
  // The key that a clue presses; absent once the word is over.
  std::optional<char32_t> ClueKey(const Dictionary& dictionary) const;

  const HiddenWord& Word() const { return word_; }
  State GetState() const { return state_; }
  bool Over() const { return state_ != State::Playing; }
  bool IsUsed(char32_t key) const { return used_.find(key) != used_.npos; }
  int Lives() const { return lives_; }
  // The wrong keys so far, which is also the number of gallows parts shown.
  int Mistakes() const { return totalLives_ - lives_; }
  // No wrong key yet.
  bool Flawless() const { return lives_ == totalLives_; }

 private:
  HiddenWord word_;
  std::u32string used_;
  int lives_ = 0;
  int totalLives_ = 0;
  State state_ = State::Playing;
};

// The keyboard's rows: the alphabet in order, `maxKeysPerRow` at most to a row.
std::vector<std::u32string> KeyboardRows(std::u32string_view alphabet, int maxKeysPerRow);

// A word whose subject differs from `previousSubject`, drawn evenly among those that do. Without
// any, one of all the words, and absent for a dictionary without words.
std::optional<Word> DrawWord(const Dictionary& dictionary, std::string_view previousSubject,
                             Rng& rng);

// What a dictionary lacks for the game: empty when it is fit to play. Every word must be one that
// its keyboard can win, and the draw needs two subjects.
std::string Unfit(const Dictionary& dictionary);

// The keys of today's streaks in the encrypted store: the day's date, not padded.
std::string WinStreakKey(int year, unsigned month, unsigned day);
std::string FlawlessStreakKey(int year, unsigned month, unsigned day);

}  // namespace merivalo::hangman
