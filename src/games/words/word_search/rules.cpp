#include "games/words/word_search/rules.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace merivalo::word_search {
namespace {

int StepTowards(int from, int to) { return from + (to > from) - (to < from); }

}  // namespace

WS_Square ShiftPoint(WS_Square start, Directions d, int grid_size) {
  const WS_Square next{start.row_ + StepOf(d).row_, start.col_ + StepOf(d).col_};
  if (std::min(next.row_, next.col_) < -1 || std::max(next.row_, next.col_) > grid_size) {
    throw std::out_of_range("OUT OF BOUNDS");
  }
  return next;
}

bool Run::Straight() const {
  const int rows = std::abs(end.row_ - start.row_);
  const int columns = std::abs(end.col_ - start.col_);
  return rows == 0 || columns == 0 || rows == columns;
}

Directions Run::GetWordDirection() const {
  using enum Directions;
  const int down = end.row_ - start.row_;
  const int right = end.col_ - start.col_;
  if (down == 0) return right > 0 ? RIGHT : LEFT;
  if (right == 0) return down > 0 ? DOWN : UP;
  if (down == right) return down > 0 ? RIGHT_DOWN : LEFT_UP;
  if (down == -right) return down > 0 ? LEFT_DOWN : RIGHT_UP;
  return RIGHT;
}

std::vector<WS_Square> Run::Squares() const {
  std::vector squares{start};
  while (squares.back() != end) {
    const WS_Square last = squares.back();
    squares.push_back({StepTowards(last.row_, end.row_), StepTowards(last.col_, end.col_)});
  }
  return squares;
}

WordDirections WordDirections::For(WS_GameDifficulty difficulty) {
  const bool diagonal = difficulty >= Easy;
  const bool backward = difficulty >= Medium;
  return {.right_ = true,
          .left_ = backward,
          .down_ = true,
          .up_ = backward,
          .rightDown_ = diagonal,
          .leftUp_ = backward,
          .rightUp_ = diagonal,
          .leftDown_ = backward};
}

bool WordDirections::Allows(Directions d) const {
  const bool allowed[] = {right_, left_, down_, up_, rightDown_, leftUp_, rightUp_, leftDown_};
  return allowed[static_cast<int>(d)];
}

bool WordDirections::IsCorrectLine(Run line) const {
  if (line.start == line.end || !line.Straight()) return false;
  if (line.start.row_ == line.end.row_) return right_ || left_;
  if (line.start.col_ == line.end.col_) return down_ || up_;
  return rightDown_ || leftUp_ || rightUp_ || leftDown_;
}

Run wordAndPosition::Extent(int grid_size) const {
  Run run{startSquare_, startSquare_};
  for (size_t i = 1; i < word_.word_.size(); ++i) {
    run.end = ShiftPoint(run.end, direction_, grid_size);
  }
  return run;
}

std::optional<int> Puzzle::WordUnder(Run line, WordDirections directions,
                                     const std::vector<bool>& found) const {
  std::u32string along;
  for (const WS_Square square : line.Squares()) along += LetterAt(square);
  const std::u32string against(along.rbegin(), along.rend());
  const Directions d = line.GetWordDirection();

  for (int index = 0; index < std::ssize(wordList_); ++index) {
    if (found[index]) continue;
    const std::u32string& word = wordList_[index].word_.word_;
    if (directions.Allows(d) && word == along) return index;
    if (directions.Allows(Opposite(d)) && word == against) return index;
  }
  return std::nullopt;
}

}  // namespace merivalo::word_search
