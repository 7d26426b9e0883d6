#pragma once

#include <array>

#include "engine/core/object.h"
#include "games/knucklebones/rules.h"

namespace merivalo {
class DieView;
class DropTarget;
class Label;
class Slab;
}  // namespace merivalo

namespace merivalo::knucklebones {

// One side's three columns of three places, with the score of each column.
// The human's side lies below and fills from the middle of the table downwards; the computer's
// lies above and fills upwards.
class SideBoard : public Component {
 public:
  static constexpr Vec2 kSize{336, 236};

  explicit SideBoard(bool player) : _playerBoard(player) {}

  bool Player() const { return _playerBoard; }
  // Where a die in `place` of `column` lies, in the world.
  Vec2 PlaceWorld(int column, int place) const;
  Object& Column(int column) const { return *columns_[column]; }
  DropTarget& Target(int column) const { return *targets_[column]; }
  void SetHighlight(int column, bool lit);
  void ShowScores(const DiceBoard& board);

  // A tap on a column of this side.
  Event<int> OnColumnTapped;

 private:
  void OnCreate() override;

  bool _playerBoard;
  std::array<Object*, kColumns> columns_{};
  std::array<DropTarget*, kColumns> targets_{};
  std::array<Slab*, kColumns> slabs_{};
  std::array<Label*, kColumns> counters_{};
};

// A die on the table: the shared die, in the colours that say how often its face occurs in its
// column.
enum class Repeats { Single, Twice, Thrice, Cross };
void ColourDie(DieView& die, Repeats repeats, float seconds);

}  // namespace merivalo::knucklebones
