/*
 * Keeps the dice of both sides and works out scores, broken dice and the computer's choice. A
 * column is three places in which 0 pips means free, and the functions on whole boards build on
 * its counts. Match plays the same rules without any views: NewMatch seeds the dice, then Apply
 * places, breaks the dice opposite and rolls for the other seat, so one seed and one list of moves
 * give the same match again.
 */
#include "games/knucklebones/rules.h"

#include <algorithm>
#include <cmath>

namespace merivalo::knucklebones {

int DiceColumn::FirstFree() const {
  for (int place = 0; place < kPlaces; ++place) {
    if (places_[place].pips == 0) return place;
  }
  return -1;
}

int DiceColumn::Count(Face face) const {
  return static_cast<int>(std::ranges::count(places_, face));
}

int DiceColumn::ColumnValue() const {
  int value = 0;
  for (int pips = 1; pips <= 6; ++pips) {
    // Dice 4, 4 and 2 give 4 × 2 × 2 + 2 × 1 × 1 = 18. Starting at 1 pip leaves the free places
    // out.
    const int count = Count({pips});
    value += pips * count * count;
  }
  return value;
}

int DiceColumn::CalculateValueAdditional(FaceIndex side) const {
  // Works on a copy, so the column itself stays as it is. A 4 beside another 4 adds 16 - 4 = 12;
  // on a full column Place does nothing and the gain is 0.
  DiceColumn more = *this;
  more.Place(FaceOf(side));
  return more.ColumnValue() - ColumnValue();
}

int DiceColumn::CalculateValueRemove(FaceIndex side) const {
  DiceColumn fewer = *this;
  fewer.DestroyDices(FaceOf(side));
  return ColumnValue() - fewer.ColumnValue();
}

int DiceColumn::Place(Face face) {
  const int place = FirstFree();
  if (place >= 0) places_[place] = face;
  return place;
}

std::vector<int> DiceColumn::DestroyDices(Face face) {
  std::vector<int> freed;
  for (int place = 0; place < kPlaces; ++place) {
    // Without the test for 0 pips, an empty face would report the free places as freed. Breaking
    // the fours in 4, 2, 4 leaves 0, 2, 0, so the next die goes to place 0.
    if (places_[place] == face && face.pips != 0) {
      places_[place] = {};
      freed.push_back(place);
    }
  }
  return freed;
}

bool DiceColumn::CheckTriples() const {
  // Three free places are equal as well, so the first must hold a die.
  return places_[0].pips != 0 && Count(places_[0]) == kPlaces;
}

int BoardValue(const DiceBoard& board) {
  int value = 0;
  for (const DiceColumn& column : board) value += column.ColumnValue();
  return value;
}

bool BoardFull(const DiceBoard& board) { return std::ranges::all_of(board, &DiceColumn::Full); }

bool HasTriple(const DiceBoard& board) {
  return std::ranges::any_of(board, &DiceColumn::CheckTriples);
}

int GetTargetColumn(const DiceBoard& own, const DiceBoard& opponent, const std::vector<int>& valid,
                    FaceIndex side, Rng& rng) {
  std::array<float, kColumns> scores{};
  for (const int column : valid) {
    // A column with room gains at least 1 point, while one not in valid keeps 0, so a full column
    // is not picked as long as valid has an entry.
    scores[column] = static_cast<float>(own[column].CalculateValueAdditional(side) +
                                        opponent[column].CalculateValueRemove(side));
  }
  std::array<int, kColumns> order{0, 1, 2};
  std::ranges::stable_sort(order, [&](int a, int b) { return scores[a] > scores[b]; });
  std::vector<int> candidates{order[0]};
  for (int i = 1; i < kColumns; ++i) {
    if (std::abs(scores[order[i]] - scores[order[0]]) < 0.001f) candidates.push_back(order[i]);
  }
  return rng.Pick(candidates);
}

void Match::NewMatch(std::uint64_t seed) {
  rng_ = Rng(seed);
  boards_[0] = boards_[1] = {};
  mover_ = 0;
  die_ = {rng_.Range(0, 6)};
  over_ = false;
}

std::vector<int> Match::Valid() const {
  std::vector<int> valid;
  for (int column = 0; column < kColumns; ++column) {
    if (boards_[mover_][column].PositionAvailable()) valid.push_back(column);
  }
  return valid;
}

int Match::LegalMoveCount() const { return over_ ? 0 : static_cast<int>(Valid().size()); }

void Match::Apply(int move) {
  // A move is an index into the columns with room, not a column number: with column 0 full, move 0
  // means column 1. An index out of range makes at() throw.
  const int column = Valid().at(move);
  boards_[mover_][column].Place(FaceOf(die_));
  boards_[1 - mover_][column].DestroyDices(FaceOf(die_));
  // Testing the mover is enough, since the other side can only have lost dice in this move.
  if (BoardFull(boards_[mover_])) {
    over_ = true;
    return;
  }
  mover_ = 1 - mover_;
  die_ = {rng_.Range(0, 6)};
}

int Match::Winner() const {
  const int mine = BoardValue(boards_[0]), theirs = BoardValue(boards_[1]);
  // Points decide, not who filled the board first; -1 is a draw.
  return mine == theirs ? -1 : mine > theirs ? 0 : 1;
}

// No column holds more than three dice, and every die shows one to six pips.
std::string Match::Broken() const {
  for (const DiceBoard& board : boards_) {
    for (const DiceColumn& column : board) {
      for (int place = 0; place < kPlaces; ++place) {
        if (column.At(place).pips < 0 || column.At(place).pips > 6) return "a die with no face";
      }
    }
  }
  return {};
}

std::string Match::Position() const {
  std::string text;
  for (const DiceBoard& board : boards_) {
    for (const DiceColumn& column : board) {
      for (int place = 0; place < kPlaces; ++place) text += std::to_string(column.At(place).pips);
    }
    text += ' ';
  }
  // A new match reads as two groups of nine zeros, then the mover and the die. The die is given as
  // its index, so "die 2" is a face of three pips.
  return text + "to move " + std::to_string(mover_) + " die " + std::to_string(die_.index) +
         (over_ ? " over" : "");
}

}  // namespace merivalo::knucklebones
