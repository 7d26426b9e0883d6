/*
 * Holds a grid as sets of squares, one bit for each, and finds where a word fits by shifting whole
 * sets. `CreatePanel` empties the grid; for each word `OfferPlaces` collects places into
 * `Possibilities`, and `Write` puts in the chosen one, which changes what later words may cross. A
 * set has 128 bits, so the side can be 11 at most.
 */
#include "games/words/word_search/filling.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.h"

namespace merivalo::word_search {
namespace {

// Bit 70 is bit 6 of the high half: 64 + 6. `bits` must not be 0.
int LowestBit(__uint128_t bits) {
  const auto low = static_cast<std::uint64_t>(bits);
  return low ? std::countr_zero(low)
             : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64));
}

}  // namespace

// Places with 0, 0, 2, 0 and 2 crossings leave 0, 2, 2: the first 2 replaces the second 0, and the
// 0 after it is dropped.
void Possibilities::Offer(WordPossibility place) {
  if (count_ == 0 || place.crossLetters == kept_[count_ - 1].crossLetters) {
    kept_[count_++] = place;
  } else if (place.crossLetters > kept_[count_ - 1].crossLetters) {
    kept_[count_ - 1] = place;
  }
}

Filling::Filling(WS_GameDifficulty size, int letter_count) : size_(size), by_letter_(letter_count) {
  for (int index = 0; index < size_ * size_; ++index) {
    const WS_Square square{index / size_, index % size_};
    all_ |= Bit(square);
    for (int d = 0; d < std::ssize(can_step_); ++d) {
      const auto [row, col] = ShiftPoint(square, Directions{d}, size_);
      if (std::min(row, col) >= 0 && std::max(row, col) < size_) can_step_[d] |= Bit(square);
    }
  }
  CreatePanel();
}

void Filling::CreatePanel() {
  free_ = all_;
  std::ranges::fill(by_letter_, 0);
}

Filling::Squares Filling::Before(Squares squares, Directions d) const {
  const int step = StepOf(d).GetIndex(size_);
  // The mask removes steps that wrap round an edge. On a side of 8, going back from square 8
  // against a step to the right gives 7, the end of the row above, from which no such step is
  // possible.
  return (step > 0 ? squares >> step : squares << -step) & can_step_[static_cast<int>(d)];
}

void Filling::OfferPlaces(const Spelling& word, Directions d, Possibilities& places) const {
  // From the last letter back to the first: where the rest of the word can begin.
  Squares starts = all_;
  Squares crossing = 0;
  // After each round `starts` holds the squares from which all letters seen so far fit. On an
  // empty grid of side 8, three letters to the right leave columns 0 to 5.
  for (auto letter = word.rbegin(); letter != word.rend(); ++letter) {
    if (letter != word.rbegin()) {
      starts = Before(starts, d);
      crossing = Before(crossing, d);
    }
    starts &= free_ | by_letter_[*letter];
    crossing |= by_letter_[*letter];
  }

  const int step = StepOf(d).GetIndex(size_);
  for (; starts; starts &= starts - 1) {
    const int start = LowestBit(starts);
    int crossLetters = 0;
    // The word is known to fit here, so a square that is not free already holds the right letter.
    // `crossing` spares the count where no letter crosses.
    if (crossing >> start & 1) {
      for (int i = 0; i < std::ssize(word); ++i) crossLetters += !(free_ >> (start + i * step) & 1);
    }
    places.Offer({start / size_, start % size_, d, crossLetters});
  }
}

void Filling::Write(const Spelling& word, WordPossibility place) {
  WS_Square square{place.row, place.col};
  for (const int letter : word) {
    by_letter_[letter] |= Bit(square);
    free_ &= ~Bit(square);
    square = ShiftPoint(square, place.dir, size_);
  }
}

// Square by square: a word that would run more than one square off the grid cannot be stepped
// along, and says so.
bool Filling::CanInsert(const Spelling& word, WS_Square start, Directions d) const {
  std::vector<WS_Square> squares{start};
  try {
    while (squares.size() < word.size()) squares.push_back(ShiftPoint(squares.back(), d, size_));
  } catch (const std::out_of_range& error) {
    Log("Cannot insert one of the words: {}", error.what());
    return false;
  }
  // The last square may lie just off the grid, where it has no bit of its own, so the bounds are
  // checked first.
  return std::ranges::all_of(squares, [this](WS_Square square) {
    return std::min(square.row_, square.col_) >= 0 && std::max(square.row_, square.col_) < size_ &&
           (free_ & Bit(square)) != 0;
  });
}

}  // namespace merivalo::word_search
