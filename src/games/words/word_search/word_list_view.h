#pragma once

#include <vector>

#include "engine/render/label.h"
#include "games/words/word_search/rules.h"

namespace merivalo::word_search {

// One word of the list. In crown rush it carries a crown.
class WS_CrownWord : public Component {
 public:
  explicit WS_CrownWord(std::string word) : word_(std::move(word)) {}

  void SetCrown();
  // Strikes it through, and dims its crown.
  void Strike(Color color);
  bool Struck() const { return imgLinea->ActiveSelf(); }

  bool crown = false;

 private:
  void OnCreate() override;

  std::string word_;
  Label* txt1 = nullptr;
  Object* imgLinea = nullptr;
  Object* goCrown = nullptr;
};

// The words to find, in rows of three that share its object's rectangle.
class WordListView : public Component {
 public:
  void Show(const std::vector<wordAndPosition>& words, bool with_crowns);

  WS_CrownWord& Entry(int index) const { return *entries_[index]; }
  // For each word, whether it is struck through.
  std::vector<bool> Found() const;

 private:
  std::vector<WS_CrownWord*> entries_;
};

}  // namespace merivalo::word_search
