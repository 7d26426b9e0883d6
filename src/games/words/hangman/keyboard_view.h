#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/label.h"
#include "shell/kit/slab_button.h"

namespace merivalo::hangman {

// One key of the keyboard. Once used it shows whether its letter was in the word, and no longer
// responds.
class HM_LetterButton : public SlabButton {
 public:
  explicit HM_LetterButton(char32_t letter);

  char32_t getLetter() const { return letter_; }
  bool IsUsed() const { return isUsed; }
  void SetUsed(bool isCorrect);
  const Label& Text() const { return *text_; }

 private:
  void OnCreate() override;

  char32_t letter_;
  Label* text_ = nullptr;
  Object* circulo_ = nullptr;
  Object* cruz_ = nullptr;
  bool isUsed = false;
};

// The keys of the alphabet, in rows, at least 44 by 44 each.
class KeyboardView : public Component {
 public:
  static constexpr float kGap = 5;

  // With the key's letter.
  Event<char32_t> OnKey;

  // Destroys the old keys.
  void Build(const std::vector<std::u32string>& rows);
  // Null when no key has the letter.
  HM_LetterButton* KeyOf(char32_t letter) const;
  const std::vector<HM_LetterButton*>& Keys() const { return keys_; }
  int Rows() const { return static_cast<int>(rows_.size()); }
  // The height that the keys need at the least, for `rows` rows.
  static float MinHeight(int rows);

 private:
  void LateUpdate() override;
  void Arrange();

  std::vector<Object*> rows_;
  std::vector<HM_LetterButton*> keys_;
  Vec2 arranged_for_;
};

}  // namespace merivalo::hangman
