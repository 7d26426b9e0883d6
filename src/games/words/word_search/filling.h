#pragma once

#include <array>
#include <span>
#include <vector>

#include "games/words/word_search/rules.h"

namespace merivalo::word_search {

// One way to place a word.
struct WordPossibility {
  int row = 0;
  int col = 0;
  Directions dir = Directions::RIGHT;
  // How many of its letters fall on squares that hold that letter already.
  int crossLetters = 0;

  bool operator==(const WordPossibility&) const = default;
};

// The places that a word's one is drawn from. A place is only ever compared with the last one kept,
// so worse ones stay in the list: words tend to cross, but are not packed as tightly as can be.
class Possibilities {
 public:
  void Clear() { count_ = 0; }
  void Offer(WordPossibility place);
  std::span<const WordPossibility> Kept() const { return {kept_.data(), count_}; }

 private:
  std::array<WordPossibility, 8 * Hard * Hard> kept_;
  size_t count_ = 0;
};

// A word whose letters are small numbers, from 0.
using Spelling = std::vector<int>;

// A grid that words are written into. It keeps a set of squares, one bit each, for every letter, so
// a word is tried at all starts at once; that is what lets a thousand fillings fit into one frame.
class Filling {
 public:
  Filling(WS_GameDifficulty size, int letter_count);

  void CreatePanel();
  // Offers every place in `d`, row by row, where each letter falls on a free square or on itself.
  void OfferPlaces(const Spelling& word, Directions d, Possibilities& places) const;
  void Write(const Spelling& word, WordPossibility place);
  // Whether it fits on free squares alone, stepped along square by square.
  bool CanInsert(const Spelling& word, WS_Square start, Directions d) const;

 private:
  using Squares = __uint128_t;

  Squares Bit(WS_Square square) const { return Squares{1} << square.GetIndex(size_); }
  // The squares from which one step in `d` leads into `squares`.
  Squares Before(Squares squares, Directions d) const;

  int size_;
  Squares all_ = 0;
  Squares free_ = 0;
  std::vector<Squares> by_letter_;
  // By direction: the squares from which a step stays on the grid.
  std::array<Squares, 8> can_step_{};
};

}  // namespace merivalo::word_search
