#pragma once

#include <vector>

#include "games/words/word_search/letter_view.h"
#include "games/words/word_search/line_view.h"
#include "games/words/word_search/rules.h"

namespace merivalo::word_search {

// The card of letters, with the selection lines beneath them.
class GridView : public Component {
 public:
  static constexpr Vec2 kSize{344, 350};

  Event<WS_Square> OnPress, OnEnter;
  Event<> OnRelease;

  // Replaces the letters and removes every line.
  void Show(const Puzzle& puzzle, const Dictionary& dictionary);
  // The letters pop up in a wave.
  void PlayEntrance();
  // It lies above the lines before it.
  WS_LineBehavior& AddLine(WS_Square start, Color color);

  WS_WordSearchLetter& Letter(WS_Square square) const { return *letters_[square.GetIndex(size_)]; }
  Vec2 CenterOf(WS_Square square) const;
  float CellSize() const { return cellSize2_; }

 private:
  void OnCreate() override;

  Object* linesPanel = nullptr;
  Object* gamePanel2 = nullptr;
  int size_ = 0;
  float cellSize2_ = 0;
  std::vector<WS_WordSearchLetter*> letters_;
};

}  // namespace merivalo::word_search
