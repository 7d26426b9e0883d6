/*
 * Holds the honeycomb and its rules, with no drawing or sound. spots_ keeps the cells by id and
 * board_ lists those ids row by row from the top; cells are added but not removed, so an id stays
 * valid while its row number grows. Link gives each cell its six neighbours, and the searches for
 * groups and for hanging bubbles walk those links. Stick is the centre of play: it places a
 * bubble, pops its group, then lets loose bubbles fall and sets off the specials, gathering it all
 * in an Outcome.
 */
#include "games/bubble_shooter/rules.h"

#include <algorithm>

namespace merivalo::bubble_shooter {
namespace {

constexpr int kStarBelow = 3;
constexpr int kBombBelow = 9;

}  // namespace

Special DrawSpecial(Rng& rng) {
  // Of the draws from 0 to 99, 0 to 2 give a star, 3 to 8 a bomb and the other 91 nothing. The
  // star must be tested first, as its draws are below the bomb's limit too.
  const int draw = rng.Range(0, 100);
  if (draw < kStarBelow) return Special::Star;
  if (draw < kBombBelow) return Special::Bomb;
  return Special::None;
}

Honeycomb::Honeycomb(int rows) {
  for (int row = 0; row < rows; ++row) {
    board_.emplace_back();
    const int width = row % 2 == 0 ? kColumns : kNarrow;
    for (int column = 0; column < width; ++column) {
      // The count is read before the cell is stored, which makes the id equal to the cell's index
      // in spots_.
      board_[row].push_back(SpotCount());
      spots_.push_back({.row = row, .column = column, .top = row == 0});
    }
  }
  // Linking waits until all rows exist, as SpotAt would report the cells of a later row as
  // missing.
  for (int id = 0; id < SpotCount(); ++id) Link(id, false, false);
}

// Takes any row and column and gives kNoSpot outside the board, so Link can ask beyond the edges
// without tests of its own.
int Honeycomb::SpotAt(int row, int column) const {
  if (row < 0 || row >= Rows() || column < 0 || column >= RowWidth(row)) return kNoSpot;
  return board_[row][column];
}

// The unit is one bubble's diameter, measured from the middle of the top row, with y falling by
// kRowHeight per row. Cells of a narrow row sit half a diameter to the right of the same column in
// a wide one.
Vec2 Honeycomb::Center(int id) const {
  const BubbleSpot& spot = spots_[id];
  const float inset = RowWidth(spot.row) == kNarrow ? 0.5f : 0;
  return {static_cast<float>(spot.column) + inset - (kColumns - 1) / 2.f,
          -static_cast<float>(spot.row) * kRowHeight};
}

// A narrow row lies between the columns of its wide neighbours. The starting layout's rows keep
// the parity of their index; once a row has been added, a row's width says which way it leans.
void Honeycomb::Link(int id, bool after_new_row, bool first_row) {
  BubbleSpot& spot = spots_[id];
  const int r = spot.row, c = spot.column;
  int lean = 0;
  if (after_new_row) {
    if (RowWidth(r) == kNarrow) {
      lean = first_row ? 1 : 0;
    } else {
      lean = r % 2 == 1 ? -1 : 0;
    }
  }
  // c0 is the left one of the two neighbours in the row above or below. It comes to c for a narrow
  // row and c - 1 for a wide one: a narrow row just added at the top has 0 + 1 - 1, a wide one
  // pushed to row 1 has 1 - 1 - 1.
  const int c0 = c + r % 2 + lean - 1;
  spot.ady = {SpotAt(r - 1, c0), SpotAt(r - 1, c0 + 1), SpotAt(r, c + 1),
              SpotAt(r, c - 1),  SpotAt(r + 1, c0),     SpotAt(r + 1, c0 + 1)};
}

bool Honeycomb::Qualifies(int id) const {
  const BubbleSpot& spot = spots_[id];
  if (spot.bubble) return false;
  // An empty cell under the ceiling needs no neighbour to hold on to.
  if (spot.top) return true;
  return std::ranges::any_of(
      spot.ady, [this](int next) { return next != kNoSpot && spots_[next].bubble.has_value(); });
}

std::optional<int> Honeycomb::NearestQualifying(Vec2 point) const {
  std::optional<int> nearest;
  float best = 0;
  for (int id = 0; id < SpotCount(); ++id) {
    if (!Qualifies(id)) continue;
    const float distance = (Center(id) - point).Length();
    // On a tie the cell with the lower id wins, as a later one has to be strictly nearer.
    if (!nearest || distance < best) {
      nearest = id;
      best = distance;
    }
  }
  return nearest;
}

// Looks from the bottom up and gives -1 when the board holds no bubble.
int Honeycomb::LowestFilledRow() const {
  for (int row = Rows() - 1; row >= 0; --row) {
    for (const int id : board_[row]) {
      if (spots_[id].bubble) return row;
    }
  }
  return -1;
}

void Honeycomb::FillStart(Rng& rng) {
  // Slots are counted as if all rows were wide, so a position that a narrow row lacks still uses
  // up a slot and a colour draw.
  int slot = 0;
  for (int row = 0; row < Rows(); ++row) {
    for (int column = 0; column < kColumns; ++column, ++slot) {
      const auto color = static_cast<BubbleColors>(rng.Range(0, kColorCount));
      const int id = SpotAt(row, column);
      if (id == kNoSpot || slot >= kFilledAtStart) continue;
      spots_[id].bubble = Bubble{color, DrawSpecial(rng)};
    }
  }
}

// The row and column must name a cell that exists. A bubble already there is replaced.
void Honeycomb::Put(int row, int column, Bubble bubble) {
  spots_[SpotAt(row, column)].bubble = bubble;
}

// The list serves as result and queue in one: cells found are added at its end while the loop
// walks through it. The starting cell must hold a bubble, whose colour the group shares.
std::vector<int> Honeycomb::Group(int from) const {
  const BubbleColors color = spots_[from].bubble->color;
  std::vector<int> group{from};
  std::vector<bool> visited(spots_.size());
  visited[from] = true;
  for (size_t i = 0; i < group.size(); ++i) {
    for (const int next : spots_[group[i]].ady) {
      if (next == kNoSpot || visited[next]) continue;
      const auto& bubble = spots_[next].bubble;
      if (!bubble || bubble->color != color) continue;
      visited[next] = true;
      group.push_back(next);
    }
  }
  return group;
}

// Copies the bubble to the list before emptying the cell. An empty cell gives false, which adds 0
// to the callers' counts, so no bubble is counted twice.
bool Honeycomb::Pop(int id, bool bomb, std::vector<Popped>& out) {
  auto& bubble = spots_[id].bubble;
  if (!bubble) return false;
  out.push_back({id, *bubble, bomb});
  bubble.reset();
  return true;
}

Outcome Honeycomb::Stick(int id, Bubble bubble) {
  spots_[id].bubble = bubble;
  Outcome outcome;
  const std::vector<int> group = Group(id);
  // In a group of one or two the bubble stays where it stuck, and the outcome has no points and no
  // drop test.
  if (group.size() < 3) return outcome;
  std::optional<BubbleColors> star;
  std::optional<int> bomb;
  for (const int each : group) {
    // A copy, because the Pop below empties the cell. If the group has several bombs, the last one
    // found is the one that goes off.
    const Bubble popped = *spots_[each].bubble;
    if (popped.special == Special::Star) {
      star = popped.color;
    } else if (popped.special == Special::Bomb) {
      bomb = each;
    }
    Pop(each, false, outcome.popped);
  }
  Drop(static_cast<int>(group.size()), outcome);
  // What a star, a bomb or a fall takes does not set off its own special.
  if (star) {
    outcome.star = true;
    // The argument is worked out first, so the colour is gone before the test of what still hangs.
    // Bubbles that fell in the earlier test are not counted again.
    Drop(PopColor(*star, outcome), outcome);
  }
  if (bomb) {
    outcome.bomb = true;
    // The bomb's own cell is empty by now, but its links remain, and those are what the blast
    // needs.
    Drop(Blast(*bomb, outcome), outcome);
  }
  return outcome;
}

int Honeycomb::PopColor(BubbleColors color, Outcome& outcome) {
  int count = 0;
  for (int id = 0; id < SpotCount(); ++id) {
    const auto& bubble = spots_[id].bubble;
    if (bubble && bubble->color == color) count += Pop(id, false, outcome.popped);
  }
  return count;
}

// Reaches two cells out: 6 neighbours and the 12 around them, at most 18 bubbles. Many cells come
// up more than once, and Pop counts just the first time.
int Honeycomb::Blast(int bomb_spot, Outcome& outcome) {
  int count = 0;
  for (const int near : spots_[bomb_spot].ady) {
    if (near == kNoSpot) continue;
    for (const int far : spots_[near].ady) {
      if (far != kNoSpot) count += Pop(far, true, outcome.popped);
    }
    count += Pop(near, true, outcome.popped);
  }
  return count;
}

// Marks what can be reached from the filled top cells through filled neighbours; other bubbles
// fall. `popped` is the number just popped by the caller and is scored together with the falls, so
// 3 popped and 2 dropped earn 3 * kPopPoints + 2 * kDropPoints.
void Honeycomb::Drop(int popped, Outcome& outcome) {
  std::vector<bool> hangs(spots_.size());
  std::vector<int> stack;
  if (!board_.empty()) {
    for (const int id : board_[0]) {
      if (spots_[id].top && spots_[id].bubble) stack.push_back(id);
    }
  }
  while (!stack.empty()) {
    const int id = stack.back();
    stack.pop_back();
    // A cell can be put on the stack by several neighbours before its turn comes.
    if (hangs[id]) continue;
    hangs[id] = true;
    for (const int next : spots_[id].ady) {
      if (next != kNoSpot && !hangs[next] && spots_[next].bubble) stack.push_back(next);
    }
  }
  int dropped = 0;
  for (const auto& row : board_) {
    for (const int id : row) {
      if (!spots_[id].bubble || hangs[id] || spots_[id].top) continue;
      dropped += Pop(id, false, outcome.dropped);
    }
  }
  const int points = popped * kPopPoints + dropped * kDropPoints;
  // Counted even when nothing falls.
  ++outcome.drop_tests;
  outcome.points += points;
  score_ += points;
}

std::vector<int> Honeycomb::AddRow(Rng& rng) {
  // The first row added above the starting layout is narrow, its top row being wide.
  const int width = rows_added_ % 2 == 0 ? kNarrow : kColumns;
  ++rows_added_;
  // The old top row must lose its mark, or its cells would still take a bubble with no neighbour
  // and would not fall.
  for (const int id : board_.front()) spots_[id].top = false;
  // Goes together with the insertion below: a cell's row number must match its place in board_.
  for (BubbleSpot& spot : spots_) ++spot.row;
  std::vector<int> added;
  for (int column = 0; column < width; ++column) {
    added.push_back(SpotCount());
    spots_.push_back({.row = 0, .column = column, .top = true});
  }
  board_.insert(board_.begin(), added);
  for (const int id : added) {
    const auto color = static_cast<BubbleColors>(rng.Range(0, kColorCount));
    spots_[id].bubble = Bubble{color, DrawSpecial(rng)};
  }
  // Only the new row and the one under it gain neighbours. Deeper rows keep their links, since
  // these are ids and do not change when the rows move.
  for (int row = 0; row < std::min(2, Rows()); ++row) {
    for (const int id : board_[row]) Link(id, true, row == 0);
  }
  return added;
}

std::vector<Popped> Honeycomb::Clean(int rows) {
  std::vector<Popped> popped;
  int counted = 0;
  bool found = false;
  // Empty rows below the lowest bubble do not use up the count. With three rows to clean and the
  // lowest bubble in row 9, rows 9, 8 and 7 are emptied. No points are added.
  for (int row = Rows() - 1; row >= 0 && counted < rows; --row) {
    for (const int id : board_[row]) {
      if (!found && spots_[id].bubble) found = true;
      if (found) Pop(id, false, popped);
    }
    if (found) ++counted;
  }
  return popped;
}

// Picks among the colours still on the board, each listed once, so a colour with one bubble left
// is as likely as one with twenty. An empty board gives blue.
BubbleColors Honeycomb::ValidColor(Rng& rng) const {
  std::vector<BubbleColors> colors;
  for (const auto& row : board_) {
    for (const int id : row) {
      const auto& bubble = spots_[id].bubble;
      if (bubble && std::ranges::find(colors, bubble->color) == colors.end()) {
        colors.push_back(bubble->color);
      }
      // Once all colours have been found, the rest of the board cannot add another.
      if (static_cast<int>(colors.size()) == kColorCount) break;
    }
    if (static_cast<int>(colors.size()) == kColorCount) break;
  }
  if (colors.empty()) return BubbleColors::blue;
  rng.Shuffle(colors);
  return colors.front();
}

}  // namespace merivalo::bubble_shooter
