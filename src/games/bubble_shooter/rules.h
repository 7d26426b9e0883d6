#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace merivalo::bubble_shooter {

enum class BubbleColors { blue, yellow, purple, red, green, white };
inline constexpr int kColorCount = 6;
// A colour by its first letter, of either case, as pictures and boards drawn in text name them;
// any other letter is blue.
constexpr BubbleColors BubbleColorOf(char letter) {
  switch (letter | 0x20) {
    case 'y':
      return BubbleColors::yellow;
    case 'p':
      return BubbleColors::purple;
    case 'r':
      return BubbleColors::red;
    case 'g':
      return BubbleColors::green;
    case 'w':
      return BubbleColors::white;
    default:
      return BubbleColors::blue;
  }
}

enum class Special { None, Star, Bomb };

struct Bubble {
  BubbleColors color = BubbleColors::blue;
  Special special = Special::None;
};

// A wide row has 10 cells; a narrow one 9, set half a cell inward.
inline constexpr int kColumns = 10;
inline constexpr int kNarrow = kColumns - 1;
// The slots of the starting board, counted row by row over the wide width, that start filled.
inline constexpr int kFilledAtStart = 40;
inline constexpr int kPopPoints = 10;
inline constexpr int kDropPoints = 20;
inline constexpr int kCleanedRows = 4;
inline constexpr int kNoSpot = -1;

// The measures of the honeycomb, in units of a bubble's diameter, from the middle of the top row.
inline constexpr float kRowHeight = 0.8660254f;

// The six neighbours, in this order.
enum Side { kUpperLeft, kUpperRight, kRight, kLeft, kLowerLeft, kLowerRight };

// A cell of the honeycomb. Its links are kept once made: when a row is added above, the cells move
// one row down and keep pointing at the same neighbours.
struct BubbleSpot {
  int row = 0;
  int column = 0;
  bool top = false;
  std::optional<Bubble> bubble;
  std::array<int, 6> ady{kNoSpot, kNoSpot, kNoSpot, kNoSpot, kNoSpot, kNoSpot};
};

struct Popped {
  int spot = kNoSpot;
  Bubble bubble;
  bool bomb = false;
};

// What a shot bubble did when it stuck, or what a clean took.
struct Outcome {
  // By the match, the star and the bomb, in that order.
  std::vector<Popped> popped;
  std::vector<Popped> dropped;
  int points = 0;
  // How many times what hangs was tested: once for the match, once more each for a star and a bomb.
  int drop_tests = 0;
  bool star = false;
  bool bomb = false;
};

// A random special for a new bubble: 3 in 100 a star, 6 in 100 a bomb.
Special DrawSpecial(Rng& rng);

// The board of cells, the rows alternating wide and narrow. Rows grow only at the top.
class Honeycomb {
 public:
  // The starting layout: `rows` rows, the even ones wide, all empty and linked.
  explicit Honeycomb(int rows);

  int Rows() const { return static_cast<int>(board_.size()); }
  int RowWidth(int row) const { return static_cast<int>(board_[row].size()); }
  // kNoSpot outside the board, and in column 9 of a narrow row.
  int SpotAt(int row, int column) const;
  const BubbleSpot& Spot(int id) const { return spots_[id]; }
  int SpotCount() const { return static_cast<int>(spots_.size()); }
  // Where a cell's middle is, in diameters, from the middle of the top row (y points up).
  Vec2 Center(int id) const;
  int Score() const { return score_; }
  int RowsAdded() const { return rows_added_; }

  // Empty, and either in the top row or beside a bubble: a flying bubble may stick there.
  bool Qualifies(int id) const;
  // The qualifying cell nearest to `point` (in the units of Center), if any.
  std::optional<int> NearestQualifying(Vec2 point) const;
  // The lowest row that holds a bubble, or -1.
  int LowestFilledRow() const;

  // Fills the first slots with random bubbles: one colour is drawn for every slot, also for those
  // without a cell, and each bubble draws its special.
  void FillStart(Rng& rng);
  // A shot bubble sticks in an empty cell: the match, the star, the bomb, the drop, the score.
  Outcome Stick(int id, Bubble bubble);
  // Adds a full row of random bubbles above the others and links the two top rows again. Returns
  // the new cells.
  std::vector<int> AddRow(Rng& rng);
  // Takes every bubble of the lowest rows, from the lowest bubble up, without points or a drop.
  std::vector<Popped> Clean(int rows = kCleanedRows);
  // A colour still on the board, each alike; blue on an empty board.
  BubbleColors ValidColor(Rng& rng) const;

  // For pictures and tests.
  void Put(int row, int column, Bubble bubble);

 private:
  void Link(int id, bool after_new_row, bool first_row);
  std::vector<int> Group(int from) const;
  // Pops the cell's bubble, if any, into `out`.
  bool Pop(int id, bool bomb, std::vector<Popped>& out);
  int PopColor(BubbleColors color, Outcome& outcome);
  int Blast(int bomb_spot, Outcome& outcome);
  // Drops what no longer hangs from the top row, and scores.
  void Drop(int popped, Outcome& outcome);

  std::vector<BubbleSpot> spots_;
  std::vector<std::vector<int>> board_;
  int rows_added_ = 0;
  int score_ = 0;
};

}  // namespace merivalo::bubble_shooter
