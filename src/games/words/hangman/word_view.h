#pragma once

#include <vector>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "games/words/hangman/rules.h"

namespace merivalo::hangman {

// One slot of the hidden word: its letter over a drawn underline.
class HM_Letter : public Component {
 public:
  HM_Letter(char32_t letter, Sprite line) : letter_(letter), line_(std::move(line)) {}

  // Shows the letter; in red, for a lost word, and the slot then stays unrevealed.
  void ShowLetter(bool wordFailed);
  void HideLetter();
  bool Resolved() const { return resolved_; }
  char32_t Letter() const { return letter_; }
  const Label& Text() const { return *text_; }

 private:
  void OnCreate() override;

  char32_t letter_;
  Sprite line_;
  Label* text_ = nullptr;
  Object* lineObject_ = nullptr;
  bool resolved_ = false;
};

// The row of slots, which shows the word in reading order although its slots run from the end.
class WordView : public Component {
 public:
  // For a new word: each slot gets one of `lineSprites` at random.
  void Show(const HiddenWord& word, const std::vector<Sprite>& lineSprites, Rng& rng);
  // Reveals the slots that `word` has revealed since.
  void Reveal(const HiddenWord& word);
  // Shows the letters that were not found, in red.
  void ShowFailedWord();

  // In the order of the word's slots.
  const std::vector<HM_Letter*>& Letters() const { return wordLetters_; }

 private:
  void Arrange();
  void LateUpdate() override;

  std::vector<HM_Letter*> wordLetters_;
  Vec2 arranged_for_;
};

}  // namespace merivalo::hangman
