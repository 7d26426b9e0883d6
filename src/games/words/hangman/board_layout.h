#pragma once

#include "engine/core/object.h"

namespace merivalo {
class Label;
}

namespace merivalo::hangman {

class GallowsView;
class HangmanRecord;
class KeyboardView;
class WordView;

// The game's panel, from top to bottom: the gallows on its patch of sky with the score and the
// record, the subject, the slots and the keyboard. The keyboard gets what its rows need, and the
// sky whatever is left.
class BoardLayout : public Component {
 public:
  GallowsView& Gallows() const { return *gallows_; }
  WordView& Word() const { return *word_; }
  KeyboardView& Keyboard() const { return *keyboard_; }
  Label& ThemeText() const { return *theme_; }
  Label& ScoreText() const { return *score_; }
  HangmanRecord& RecordText() const { return *record_; }

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void Arrange();

  Object* sky_ = nullptr;
  GallowsView* gallows_ = nullptr;
  WordView* word_ = nullptr;
  KeyboardView* keyboard_ = nullptr;
  Label* theme_ = nullptr;
  Label* score_ = nullptr;
  HangmanRecord* record_ = nullptr;
  Vec2 arranged_for_;
  int arranged_rows_ = 0;
};

}  // namespace merivalo::hangman
